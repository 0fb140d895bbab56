#pragma once

// Which stored pictures the album can show. Each vehicle page has two
// slots, ID 1 and ID 2; a record read from a damaged or hand-edited file
// may name no vehicle, hold another ID or repeat a slot.

#include <vector>

#include "game/decoration/car_decor.h"
#include "game/decoration/list_decor_snap_shot.h"

namespace game {

/// The records, in file order, whose NameCar is a CAR_TYPE member name and
/// whose ID is 1 or 2, keeping only the first record of each (vehicle, ID)
/// slot.
std::vector<const CarDecor*> PlaceableSnapShots(const ListDecorSnapShot& snapShots);

}  // namespace game
