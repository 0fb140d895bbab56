/*
 * Pairs the isActive flag with the object's switched-on state, so both change together in either
 * direction.
 */
#include "game/presentation/recycle_object.h"

#include "engine/core/game_object.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(RecycleObject);

void RecycleObject::Restart() {
  isActive = true;
  gameObject()->SetActive(true);
}

void RecycleObject::Shutdown() {
  isActive = false;
  gameObject()->SetActive(false);
}

}  // namespace game
