/*
 * Registers the character marker; its field and reflection are in the header.
 */
#include "game/minigames/kit/character_type.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CharacterType);

}  // namespace game
