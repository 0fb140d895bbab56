/*
 * Reduces the stored records to one pointer per page slot; the pointers refer into the caller's
 * list, so they last only until that list changes its storage.
 */
#include "game/decoration/snap_shot_slots.h"

#include <optional>
#include <set>
#include <utility>

#include "engine/reflect/enum_info.h"
#include "game/foundation/enum_collection.h"

namespace game {

std::vector<const CarDecor*> PlaceableSnapShots(const ListDecorSnapShot& snapShots) {
  std::vector<const CarDecor*> placeable;
  std::set<std::pair<CAR_TYPE, int>> taken;
  for (const CarDecor& record : snapShots.p_ListCarDecor) {
    const std::optional<CAR_TYPE> car = engine::EnumParse<CAR_TYPE>(record.NameCar);
    if (!car || (record.ID != 1 && record.ID != 2)) continue;
    // The insert reports false for a repeated pair, so the earlier record wins.
    if (taken.insert({*car, record.ID}).second) placeable.push_back(&record);
  }
  return placeable;
}

}  // namespace game
