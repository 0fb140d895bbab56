#pragma once

// PhysicsRaycaster2D: offers the event system the objects whose colliders
// (triggers included) lie under the pointer, on active objects, at world
// priority. Each hit's depth is minus its object's world z (the camera
// looks along +z, so a smaller z is nearer the viewer). Sorting layers and
// orders are left at 0 for now: the draw order of world objects belongs to
// the renderers.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer_events.h"

namespace engine {

class PhysicsRaycaster2D : public Raycaster {
 public:
  /// Screen pixels to the world point under them (the main camera's
  /// conversion); none when there is no camera to ask.
  using ScreenToWorld = std::function<std::optional<Vector2>(Vector2 screenPosition)>;

  explicit PhysicsRaycaster2D(ScreenToWorld screenToWorld);

  void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;
  bool raycastEnabled() const override { return enabled_; }
  /// Switches the raycaster on or off; default on.
  void set_raycastEnabled(bool value) { enabled_ = value; }

 private:
  ScreenToWorld screenToWorld_;
  bool enabled_ = true;
};

}  // namespace engine
