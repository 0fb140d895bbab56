#pragma once

// GraphicRaycaster: offers the graphics of its canvas that lie under the
// pointer to the event system. A graphic is a candidate when it is enabled
// on an active object, a raycast target, belongs to this canvas (its
// nearest canvas), no canvas group above it stops raycasts, and the point
// falls inside its rect. Results come topmost first: by the canvas's
// sorting layer and order, then later in the hierarchy above earlier
// (depth is the graphic's position in the canvas's hierarchy walk).
// Screen-space overlay canvases report raycasterPriority 1, above world
// canvases and colliders (0). Switched off by disabling the component.

#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_events.h"
#include "engine/reflect/type_registry.h"

namespace engine {

class GraphicRaycaster : public Component, public Raycaster {
 public:
  /// Priority of hits on screen-space overlay canvases.
  static constexpr int kOverlayPriority = 1;

  /// Offers the canvas to the event system (which drops it once destroyed).
  void Awake() override;
  void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) override;
  bool raycastEnabled() const override { return isActiveAndEnabled(); }

  /// The hits of every enabled UI raycaster of the running engine, topmost
  /// first (priority, then sorting layer, order and depth).
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
  /// Whether `a` lies above `b` in that order.
  static bool IsAbove(const RaycastResult& a, const RaycastResult& b);
};

}  // namespace engine
