#pragma once

// ColliderMessages: the press, drag and release messages (IMouseHandler)
// of objects hit through their colliders. The pressed object is the
// topmost world hit (raycaster priority kWorldRaycasterPriority or below;
// UI hits neither receive these messages nor block them) at the press. It
// gets OnMouseDown, then OnMouseDrag on every later frame the pointer
// stays held, then at the release OnMouseUp wherever the pointer is,
// followed by OnMouseUpAsButton when the topmost world hit there is still
// the pressed object. These messages do not depend on the event system's
// switch; a raycaster switched off offers no hits to either.

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"

namespace engine {

class GameObject;

class ColliderMessages {
 public:
  void PointerPressed(const std::vector<RaycastResult>& hits);
  /// A frame after the press frame during which the pointer stayed held.
  void PointerHeld();
  void PointerReleased(const std::vector<RaycastResult>& hits);

 private:
  Ref<GameObject> pressed_;
};

}  // namespace engine
