/*
 * Registers the CharacterType component with the engine; no behaviour is defined here.
 */
#include "game/minigames/road_rescue/character_type.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterType);

}  // namespace game
