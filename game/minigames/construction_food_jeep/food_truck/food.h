#pragma once

// Food: one food object of the food truck's scene, shown in an icon or in
// a customer's wish bubble.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/foundation/enum_collection.h"

namespace game {

class Food : public engine::Component {
 public:
  engine::Ref<engine::SkeletonComponent> p_skeAnim;  ///< the food's skeleton
  FOOD_TYPE p_type = FOOD_TYPE::HAMBURGER;           ///< which food

  static void Reflect(engine::TypeBuilder<Food>& t) {
    t.Field("p_skeAnim", &Food::p_skeAnim, "the food's skeleton")
        .Field("p_type", &Food::p_type, "which food");
  }
};

}  // namespace game
