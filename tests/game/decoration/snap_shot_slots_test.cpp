/*
 * Checks which records PlaceableSnapShots picks, telling them apart by the marker in their first
 * part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/decoration/snap_shot_slots.h"
#include "tests/game/decoration/snap_shot_test_support.h"

TEST(decoration, SnapshotSlotsTakeTheFirstPlaceableRecordEach) {
  using snap_shot_test::Picture;
  game::ListDecorSnapShot list;
  list.p_ListCarDecor = {
      Picture("JEEP", "OLKA", 0, 2),  Picture("BOAT", "OLKA", 1, 1),  Picture("jeep", "OLKA", 2, 1),
      Picture("JEEP", "MIREL", 3, 1), Picture("JEEP", "DREK", 4, 1),  Picture("TANK", "OLKA", 5, 0),
      Picture("TANK", "OLKA", 6, 3),  Picture("JEEP", "NUVIK", 7, 2), Picture("TANK", "DREK", 8, 2),
  };
  std::vector<int> markers;
  for (const game::CarDecor* record : game::PlaceableSnapShots(list)) {
    markers.push_back(record->p_ListCarPartDecor[0].SortingLayer);
  }
  // Marker 0 takes JEEP 2, so 7 loses; 3 takes JEEP 1, so 4 loses; 8 takes TANK 2. BOAT,
  // lower-case jeep and IDs 0 and 3 are passed over.
  EXPECT_EQ(markers, (std::vector<int>{0, 3, 8}));
}
