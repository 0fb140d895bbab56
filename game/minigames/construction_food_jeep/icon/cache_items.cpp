/*
 * Finds the transform of the marker whose material kind equals that of a given item, by scanning
 * the list in order.
 */
#include "game/minigames/construction_food_jeep/icon/cache_items.h"

#include "engine/core/transform.h"
#include "game/minigames/construction_food_jeep/agitator/item.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(CacheItems);

void CacheItems::Reflect(engine::TypeBuilder<CacheItems>& t) {
  t.Field("p_itemPositons", &CacheItems::p_itemPositons, "slot markers, one per material kind");
}

engine::Transform* CacheItems::SeachItemPosition(const Item& item) const {
  for (const engine::Ref<Item>& slot : p_itemPositons) {
    // An empty entry is passed over; only the kind is compared, not the object.
    if (slot && slot->p_type == item.p_type) return slot->transform();
  }
  return nullptr;
}

}  // namespace game
