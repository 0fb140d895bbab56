#pragma once

// Camera: an orthographic view centred on its object's position, as wide
// as the screen's aspect makes it. Conversions between screen pixels
// (origin bottom-left), viewport (0..1) and world units. The camera's
// rotation is not applied: the game's cameras never turn.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class Camera : public Component {
 public:
  /// The first enabled camera, in scene order, on an active object tagged
  /// "MainCamera"; null when there is none.
  static Camera* main();

  /// Half the view's height, world units; default 5.
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float size) { orthographicSize_ = size; }
  /// Width over height: the screen's, unless set.
  float aspect() const;
  void set_aspect(float aspect) { aspectOverride_ = aspect; }
  void ResetAspect() { aspectOverride_ = 0.0f; }
  /// Clear colour behind everything drawn; default dark blue.
  Color backgroundColor() const { return backgroundColor_; }
  void set_backgroundColor(Color c) { backgroundColor_ = c; }
  /// The view's size in pixels (the whole screen).
  float pixelWidth() const;
  float pixelHeight() const;

  /// z of a screen point is the distance in front of the camera; it comes
  /// back as world z = camera z + that distance, and the reverse.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;

  static void Reflect(TypeBuilder<Camera>& t);

 private:
  float orthographicSize_ = 5.0f;
  float aspectOverride_ = 0.0f;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
