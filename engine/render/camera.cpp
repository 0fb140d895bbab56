/*
 * Finds the main camera and converts points between screen pixels, viewport fractions and world
 * units. World to screen goes through a WorldToScreenMapping snapshot; the way back goes through
 * the viewport and reads the camera directly. Both rest on the same half extents, so a change to
 * one direction must be matched in the other.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/scene_order.h"
#include "engine/render/screen.h"

namespace engine {

Camera* Camera::main() {
  // Nothing is cached: each call searches again, so enabling or retagging a camera shows at once.
  for (Camera* camera : ComponentsInSceneOrder<Camera>()) {
    if (camera->isActiveAndEnabled() && camera->gameObject()->CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

float Camera::aspect() const {
  // Zero marks "not set", which is what ResetAspect stores.
  return aspectOverride_ > 0.0f ? aspectOverride_ : Screen::width() / Screen::height();
}
float Camera::pixelWidth() const { return Screen::width(); }
float Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = transform()->position();
  const float halfHeight = orthographicSize_;
  const float halfWidth = orthographicSize_ * aspect();
  // Viewport 0..1 becomes -1..1 about the eye. With size 5 and aspect 1.6 halfWidth is 8, so x =
  // 0.75 lands 4 units right of the eye.
  return {eye.x + (viewport.x * 2.0f - 1.0f) * halfWidth, eye.y + (viewport.y * 2.0f - 1.0f) * halfHeight,
          eye.z + viewport.z};
}

// The inverse of ViewportToWorldPoint: 4 units right with halfWidth 8 gives (0.5 + 1) / 2 = 0.75.
Vector3 WorldToScreenMapping::ToViewport(Vector3 world) const {
  return {((world.x - eye.x) / halfWidth + 1.0f) / 2.0f, ((world.y - eye.y) / halfHeight + 1.0f) / 2.0f,
          world.z - eye.z};
}

Vector3 WorldToScreenMapping::ToScreen(Vector3 world) const {
  const Vector3 viewport = ToViewport(world);
  return {viewport.x * pixelWidth, viewport.y * pixelHeight, viewport.z};
}

// Values are copied, so a mapping kept after the camera moves or the screen is resized still
// describes the old view.
WorldToScreenMapping Camera::worldToScreen() const {
  return {transform()->position(), orthographicSize_ * aspect(), orthographicSize_, pixelWidth(),
          pixelHeight()};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return worldToScreen().ToViewport(world); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

// The depth passes through the first step unchanged and is added to the eye's z in the second.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return worldToScreen().ToScreen(world); }

void Camera::Reflect(TypeBuilder<Camera>& t) {
  // The aspect override is not declared here, so scene data cannot set it.
  t.Field("orthographicSize", &Camera::orthographicSize_, "half the view's height, world units; default 5")
      .Field("backgroundColor", &Camera::backgroundColor_, "clear colour; default dark blue");
}

PIMBLE_REGISTER_COMPONENT(Camera);

}  // namespace engine
