#include "game/presentation/object_trigger_2d.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(ObjectTrigger2D);

void ObjectTrigger2D::OnTriggerEnter2D(engine::Collider2D* other) {
  if (TriggerEnter) TriggerEnter(other);
}

void ObjectTrigger2D::OnTriggerExit2D(engine::Collider2D* other) {
  if (TriggerExit) TriggerExit(other);
}

}  // namespace game
