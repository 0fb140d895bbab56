/*
 * Finds the transform of the slot marker whose kind equals that of a given food, by scanning the
 * list in order.
 */
#include "game/minigames/construction_food_jeep/icon/cache_food.h"

#include "engine/core/transform.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CacheFood);
PIMBLE_REGISTER_COMPONENT(FoodType);

void CacheFood::Reflect(engine::TypeBuilder<CacheFood>& t) {
  t.Field("p_foodPositons", &CacheFood::p_foodPositons, "slot markers, one per food kind");
}

engine::Transform* CacheFood::SeachItemPosition(const FoodType& food) const {
  for (const engine::Ref<FoodType>& slot : p_foodPositons) {
    // The null test comes first, so an empty list entry is passed over.
    if (slot && slot->p_foodType == food.p_foodType) return slot->transform();
  }
  return nullptr;
}

}  // namespace game
