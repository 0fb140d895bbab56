/*
 * Passes trigger contacts to the assigned actions, skipping an unset one.
 */
#include "game/presentation/object_trigger_2d.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ObjectTrigger2D);

void ObjectTrigger2D::OnTriggerEnter2D(engine::Collider2D* other) {
  if (TriggerEnter) TriggerEnter(other);
}

void ObjectTrigger2D::Append(Action& slot, Action action) {
  if (!action) return;
  if (!slot) {
    slot = std::move(action);
    return;
  }
  // The old chain moves inside the new closure: appending A, B, then C nests as ((A, B), C) and
  // runs in that order.
  slot = [earlier = std::move(slot), later = std::move(action)](engine::Collider2D* other) {
    earlier(other);
    later(other);
  };
}

void ObjectTrigger2D::OnTriggerExit2D(engine::Collider2D* other) {
  if (TriggerExit) TriggerExit(other);
}

}  // namespace game
