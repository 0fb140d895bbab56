/*
 * Zooms a camera in on a point and back by running two things side by side: a tween on this
 * object's position and a per-frame routine on the camera's orthographic size. m_IsIn means ready
 * to zoom in and m_IsOut ready to zoom out; both are false while a move runs, so calls in that
 * time are ignored. The end of the move sets the next flag, whether or not the size routine has
 * finished.
 */
#include "game/presentation/zoom_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/tween/transform_tweens.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ZoomCamera);

engine::Static<ZoomCamera*> ZoomCamera::ST_Instance{nullptr};

void ZoomCamera::Reflect(engine::TypeBuilder<ZoomCamera>& t) {
  t.Field("p_Canvas", &ZoomCamera::p_Canvas, "canvas hidden while zoomed in")
      .Field("p_MainCamera", &ZoomCamera::p_MainCamera, "the camera zoomed; default its own");
}

void ZoomCamera::Awake() {
  if (ST_Instance == nullptr) ST_Instance = this;
  if (!p_MainCamera) p_MainCamera = gameObject()->GetComponent<engine::Camera>();
}

void ZoomCamera::OnDestroy() {
  // Only the registered instance clears the pointer, so destroying a second copy leaves the first
  // one reachable.
  if (ST_Instance == this) ST_Instance = nullptr;
}

void ZoomCamera::Start() {
  m_IsIn = true;
  m_IsOut = false;
  if (p_MainCamera) m_SizeStart = p_MainCamera->orthographicSize();
}

void ZoomCamera::Update() {
  // Every press asks for a zoom out; the m_IsOut test in ZoomOut drops those made at rest or
  // during a move.
  if (engine::Input::GetMouseButtonDown(0)) ZoomOut();
}

int ZoomCamera::SizeSteps() { return static_cast<int>(std::floor(876.0f / engine::Screen::width() * 60.0f)); }

void ZoomCamera::ZoomIn(engine::Vector3 target) {
  if (!m_IsIn) return;
  m_IsIn = false;
  m_PosStart = transform()->position();
  if (p_Canvas) p_Canvas->set_enabled(false);
  const engine::Vector3 to{target.x, target.y, m_PosStart.z};
  engine::tween::Move(transform(), to, kMoveSeconds).OnComplete([this] { m_IsOut = true; }, this);
  m_SizeNew = kZoomedSize;
  StartSizeRoutine(m_SizeStart, m_SizeNew, false);
}

void ZoomCamera::ZoomOut() {
  if (!m_IsOut) return;
  m_IsOut = false;
  engine::tween::Move(transform(), m_PosStart, kMoveSeconds).OnComplete([this] { m_IsIn = true; }, this);
  StartSizeRoutine(m_SizeNew, m_SizeStart, true);
}

// The move can end first, so a new zoom may begin while the previous size routine still runs.
// Stopping a zoom-out routine also cancels its canvas enabling, which keeps the canvas hidden for
// the new zoom in.
void ZoomCamera::StartSizeRoutine(float begin, float end, bool enableCanvasAtEnd) {
  // One size routine at a time: two would fight over the camera.
  StopRoutine(m_SizeRoutine);
  m_SizeRoutine = StartRoutine(ChangeSize(begin, end, enableCanvasAtEnd));
}

engine::Routine ZoomCamera::ChangeSize(float begin, float end, bool enableCanvasAtEnd) {
  const float delta = end - begin;
  // One step per frame, more on a narrower screen: width 876 gives 60 steps and width 1752 gives
  // 30. Width 1000 gives 52.56, so the loop runs 52 times and ends just short of the target size.
  const float steps = 876.0f / engine::Screen::width() * 60.0f;
  for (int i = 1; static_cast<float>(i) <= steps; ++i) {
    if (p_MainCamera) p_MainCamera->set_orthographicSize(begin + delta * static_cast<float>(i) / steps);
    co_await engine::WaitEndOfFrame{};
  }
  // The whole steps stop short of the end; land on it exactly.
  if (p_MainCamera) p_MainCamera->set_orthographicSize(end);
  if (enableCanvasAtEnd && p_Canvas) p_Canvas->set_enabled(true);
}

engine::Routine ZoomCamera::SetEnabledCanvas() {
  co_await engine::WaitForSeconds{1.0f};
  if (p_Canvas) p_Canvas->set_enabled(true);
}

}  // namespace game
