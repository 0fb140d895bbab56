/*
 * Drives a camera zoom as a small state machine: a zoom call stores target, direction and
 * callback, Update moves the size a step per frame, and reaching the target ends the zoom and runs
 * the callback. After each size change the camera is moved so that the chosen edge or corner stays
 * put. The initial view measured in OnEnable is the reference for both that shift and the
 * full-screen zoom, so the component must have been enabled with a camera before either is used.
 */
#include "game/foundation/camera_utils.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace game {
namespace {

struct Direction {
  float dx;
  float dy;
};

/// The anchor's direction from the view's centre; none for MID_CENTER and
/// values that name no pivot.
bool AnchorDirection(PIVOT pivot, Direction& out) {
  switch (pivot) {
    case PIVOT::TOP_LEFT:
      out = {-1, 1};
      return true;
    case PIVOT::TOP_CENTER:
      out = {0, 1};
      return true;
    case PIVOT::TOP_RIGHT:
      out = {1, 1};
      return true;
    case PIVOT::MID_LEFT:
      out = {-1, 0};
      return true;
    case PIVOT::MID_RIGHT:
      out = {1, 0};
      return true;
    case PIVOT::BOT_LEFT:
      out = {-1, -1};
      return true;
    case PIVOT::BOT_CENTER:
      out = {0, -1};
      return true;
    case PIVOT::BOT_RIGHT:
      out = {1, -1};
      return true;
    default:
      return false;
  }
}

}  // namespace

PIMBLE_REGISTER_COMPONENT(CameraUtils);

void CameraUtils::Reflect(engine::TypeBuilder<CameraUtils>& t) {
  t.Field("p_zoomSpeed", &CameraUtils::p_zoomSpeed, "zoom speed, orthographic-size units per second");
}

float CameraUtils::ScreenRatio() {
  // A negative value marks the ratio as not yet measured.
  if (m_screenRatio < 0.0f) m_screenRatio = engine::Screen::width() / engine::Screen::height();
  return m_screenRatio;
}

engine::Camera* CameraUtils::Cam() {
  if (!m_cam) m_cam = gameObject()->GetComponent<engine::Camera>();
  return m_cam.get();
}

float CameraUtils::Width() {
  engine::Camera* cam = Cam();
  return cam == nullptr ? 0.0f : 2.0f * cam->orthographicSize() * ScreenRatio();
}

float CameraUtils::Height() {
  engine::Camera* cam = Cam();
  return cam == nullptr ? 0.0f : 2.0f * cam->orthographicSize();
}

void CameraUtils::OnEnable() {
  // Measured a single time, so that re-enabling during a zoom does not replace the initial view.
  // Without a camera the flag stays unset and the next enable tries again.
  if (m_measured || Cam() == nullptr) return;
  m_measured = true;
  ScreenHeight = Height();
  ScreenWith = Width();
}

void CameraUtils::ZoomIn2D(float size, std::function<void()> onComplete) {
  Arm(size, true, std::move(onComplete));
}
void CameraUtils::ZoomIn2D(float size, float speed, std::function<void()> onComplete) {
  // The speed is stored in the field, so later calls without a speed use it too.
  p_zoomSpeed = speed;
  Arm(size, true, std::move(onComplete));
}
void CameraUtils::ZoomOut2D(float size, std::function<void()> onComplete) {
  Arm(size, false, std::move(onComplete));
}
void CameraUtils::ZoomOut2D(float size, float speed, std::function<void()> onComplete) {
  p_zoomSpeed = speed;
  Arm(size, false, std::move(onComplete));
}
void CameraUtils::ZoomOutFullScreen2D(std::function<void()> onComplete) {
  // The orthographic size is half the view height, hence the halving.
  ZoomOut2D(ScreenHeight / 2.0f, std::move(onComplete));
}
void CameraUtils::ZoomOutFullScreen2D(float speed, std::function<void()> onComplete) {
  ZoomOut2D(ScreenHeight / 2.0f, speed, std::move(onComplete));
}

void CameraUtils::Arm(float size, bool zoomIn, std::function<void()> onComplete) {
  // Without a camera the request is dropped, and its callback never runs.
  if (Cam() == nullptr) return;
  m_value = size;
  m_zoomIn = zoomIn;
  m_onComplete = std::move(onComplete);
  m_isZoomCompleted = false;
}

void CameraUtils::Update() {
  if (m_isZoomCompleted) return;
  engine::Camera* cam = Cam();
  if (cam == nullptr) return;
  const float step = p_zoomSpeed * engine::Time::deltaTime();
  const float size = cam->orthographicSize();
  if (m_zoomIn) {
    const float next = size - step;
    // Stops exactly on the target instead of overshooting. From size 5 to 3 at speed 5 with 0.3 s
    // frames, the sizes are 3.5 and then 3, since 2 would be too small. A target above the current
    // size is reached at once.
    if (next <= m_value) {
      Complete(m_value);
    } else {
      cam->set_orthographicSize(next);
      KeepAnchor(next);
    }
  } else {
    const float next = size + step;
    if (next < m_value) {
      cam->set_orthographicSize(next);
      KeepAnchor(next);
    } else {
      Complete(m_value);
    }
  }
}

void CameraUtils::Complete(float size) {
  Cam()->set_orthographicSize(size);
  KeepAnchor(size);
  // Set before the callback runs, because a zoom armed there clears the flag again and must not be
  // marked complete afterwards.
  m_isZoomCompleted = true;
  // Taken out first: the callback may arm the next zoom.
  std::function<void()> done = std::exchange(m_onComplete, nullptr);
  if (done) done();
}

void CameraUtils::KeepAnchor(float size) {
  Direction d{};
  if (!AnchorDirection(m_blockAnchors, d)) return;
  engine::Transform* t = transform();
  // Moves the camera by the difference between the initial and current half extents. With an
  // initial view of 16 by 10 and size 3, TOP_RIGHT gives x = 8 - 4.8 = 3.2 and y = 5 - 3 = 2, so
  // the right edge stays at 8 and the top at 5.
  const float x = d.dx * std::abs(ScreenWith / 2.0f - size * ScreenRatio());
  const float y = d.dy * std::abs(ScreenHeight / 2.0f - size);
  t->set_position({x, y, t->position().z});
}

}  // namespace game
