#pragma once

// CharacterType: marks which of the five characters a scene object shows,
// so a minigame can pick the current character's figure among several.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace game {

class CharacterType : public engine::Component {
 public:
  CHARACTER_ENUM p_character = CHARACTER_ENUM::OLKA;  ///< the character this object shows

  static void Reflect(engine::TypeBuilder<CharacterType>& t) {
    t.Field("p_character", &CharacterType::p_character, "the character this object shows");
  }
};

}  // namespace game
