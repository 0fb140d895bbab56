/*
 * Keeps the object hit at the press in pressed_ and sends the later drag and release messages to
 * it, whatever lies under the pointer by then.
 */
#include "engine/input/collider_messages.h"

#include "engine/core/game_object.h"
#include "engine/input/pointer_dispatch.h"

namespace engine {
namespace {

GameObject* TopmostWorldHit(const std::vector<RaycastResult>& hits) {
  // The first match wins, so hits must come topmost first, as RaycastAll returns them.
  for (const RaycastResult& r : hits) {
    if (r.raycasterPriority <= kWorldRaycasterPriority && r.target) return r.target.get();
  }
  return nullptr;
}

}  // namespace

void ColliderMessages::PointerPressed(const std::vector<RaycastResult>& hits) {
  pressed_ = TopmostWorldHit(hits);
  ExecuteHandlers<IMouseHandler>(pressed_.get(), [](IMouseHandler& h) { h.OnMouseDown(); });
}

void ColliderMessages::PointerHeld() {
  ExecuteHandlers<IMouseHandler>(pressed_.get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
}

void ColliderMessages::PointerReleased(const std::vector<RaycastResult>& hits) {
  const Ref<GameObject> pressed = pressed_;
  pressed_.reset();
  if (!pressed) return;
  // Settled before OnMouseUp runs, so nothing that callback does can change the answer.
  const bool over = TopmostWorldHit(hits) == pressed.get();
  ExecuteHandlers<IMouseHandler>(pressed.get(), [](IMouseHandler& h) { h.OnMouseUp(); });
  if (over) ExecuteHandlers<IMouseHandler>(pressed.get(), [](IMouseHandler& h) { h.OnMouseUpAsButton(); });
}

}  // namespace engine
