/*
 * Sorts the balconies by size and puts figures on them, for the set-ups that fill a house.
 */
#include "game/minigames/road_rescue/balcony/house_setup.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton_component.h"
#include "game/minigames/kit/character.h"

namespace game {

HouseSides SortBalconies(const std::vector<engine::Ref<Balcony>>& balconies, CAR_TYPE car) {
  HouseSides sides;
  for (const engine::Ref<Balcony>& balcony : balconies) {
    if (!balcony) continue;
    balcony->p_carType = car;
    (balcony->p_size == BALCONY_SIZE::LARGE ? sides.large : sides.small).push_back(balcony);
  }
  return sides;
}

// A stand point that is not set falls through to the balcony's own transform.
engine::Transform* StandPoint(Balcony& balcony, CHARACTER_ENUM character, bool olkaPoint) {
  if (character == CHARACTER_ENUM::MIREL && balcony.p_spawnMirelTrans) return balcony.p_spawnMirelTrans.get();
  if (character == CHARACTER_ENUM::OLKA && olkaPoint && balcony.p_spawnOlkaTrans)
    return balcony.p_spawnOlkaTrans.get();
  return balcony.transform();
}

void PlaceAt(engine::Transform& figure, engine::Transform* point, Balcony& balcony) {
  engine::Transform* at = point != nullptr ? point : balcony.transform();
  figure.set_position(at->position());
  figure.SetParent(at, true);
}

// Counts down from the figure's present order: from 5 with a count of 3 it goes to 2. A figure
// without a skeleton on its own object is left as it is.
void LowerSortingOrder(Character& figure, int count) {
  if (auto* skeleton = figure.gameObject()->GetComponent<engine::SkeletonComponent>())
    figure.SetSortingLayer(skeleton->renderer().sortingOrder - count);
}

}  // namespace game
