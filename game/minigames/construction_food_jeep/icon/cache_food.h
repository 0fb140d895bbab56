#pragma once

// CacheFood: beside a food icon, the point inside the icon where a food of
// each kind is shown (one FoodType marker per kind).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "game/minigames/construction_food_jeep/icon/food_type.h"

namespace engine {
class Transform;
}

namespace game {

class CacheFood : public engine::Component {
 public:
  std::vector<engine::Ref<FoodType>> p_foodPositons;  ///< slot markers, one per kind

  /// The first slot of that kind, or null.
  engine::Transform* SeachItemPosition(const FoodType& food) const;

  static void Reflect(engine::TypeBuilder<CacheFood>& t);
};

}  // namespace game
