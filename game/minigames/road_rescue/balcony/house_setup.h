#pragma once

// What the fire-truck and police set-ups share when they fill the house:
// the balconies split by size, random draws that take an entry out of a
// list, and figures put on a balcony's stand point.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/foundation/enum_collection.h"
#include "game/minigames/road_rescue/balcony/balcony.h"

namespace engine {
class Transform;
}

namespace game {

class Character;

struct HouseSides {
  std::vector<engine::Ref<Balcony>> large;  ///< in list order
  std::vector<engine::Ref<Balcony>> small;  ///< in list order
};

/// Every live balcony gets `car`'s rules and goes to its size's list.
HouseSides SortBalconies(const std::vector<engine::Ref<Balcony>>& balconies, CAR_TYPE car);

/// Removes a uniformly drawn entry of a list that is not empty.
template <typename T>
T TakeRandom(std::vector<T>& list) {
  const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
  T taken = std::move(list[at]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
  return taken;
}

/// Where a character stands on the balcony: MIREL on her own point, OLKA
/// on hers when `olkaPoint`, everyone else on the balcony itself.
engine::Transform* StandPoint(Balcony& balcony, CHARACTER_ENUM character, bool olkaPoint);

/// Puts `figure` at `point` (the balcony when null) and under it.
void PlaceAt(engine::Transform& figure, engine::Transform* point, Balcony& balcony);

/// Draws `figure` behind those placed before it: its sorting order goes
/// down by `count`.
void LowerSortingOrder(Character& figure, int count);

}  // namespace game
