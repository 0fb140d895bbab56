#pragma once

// Camera: an orthographic view centred on its object's position, as wide
// as the screen's aspect makes it. Conversions between screen pixels
// (origin bottom-left), viewport (0..1) and world units. The camera's
// rotation is not applied: the game's cameras never turn.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/type_registry.h"

namespace engine {

/// A camera's world-to-screen mapping as it stands, taken once to map many
/// points (the render step's vertices) without reading the camera again.
struct WorldToScreenMapping {
  Vector3 eye;               ///< the camera's world position
  float halfWidth = 1.0f;    ///< half the view's width, world units
  float halfHeight = 1.0f;   ///< half the view's height, world units
  float pixelWidth = 0.0f;   ///< the view's width, pixels
  float pixelHeight = 0.0f;  ///< the view's height, pixels

  Vector3 ToViewport(Vector3 world) const;
  Vector3 ToScreen(Vector3 world) const;
};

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
  /// The mapping WorldToScreenPoint applies, as the camera stands now.
  WorldToScreenMapping worldToScreen() const;

  static void Reflect(TypeBuilder<Camera>& t);

 private:
  float orthographicSize_ = 5.0f;
  float aspectOverride_ = 0.0f;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace engine
