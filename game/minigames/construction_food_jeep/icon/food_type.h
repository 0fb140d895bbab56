#pragma once

// FoodType: marks, on a food icon's slot list, where a food of its kind is
// shown.

#include "engine/core/component.h"
#include "engine/reflect/type_registry.h"
#include "game/foundation/enum_collection.h"

namespace game {

class FoodType : public engine::Component {
 public:
  FOOD_TYPE p_foodType = FOOD_TYPE::HAMBURGER;  ///< the kind whose slot this is

  static void Reflect(engine::TypeBuilder<FoodType>& t) {
    t.Field("p_foodType", &FoodType::p_foodType, "the kind of food whose slot this is");
  }
};

}  // namespace game
