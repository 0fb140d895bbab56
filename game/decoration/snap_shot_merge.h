#pragma once

// How a new picture joins the stored ones, so that each vehicle keeps at
// most two pictures: its latest (ID 1) and the previous one of another
// character (ID 2). Records keep their place; only a picture that takes no
// stored place is appended.

#include "game/decoration/car_decor.h"
#include "game/decoration/list_decor_snap_shot.h"

namespace game {

/// Overwrites `target` with `source`: names, ID 1 and source's parts.
void ParseCarDecor(CarDecor& target, const CarDecor& source);

/// Places `picture` among `stored`, walking from the first record:
/// - same vehicle and character: the first such record becomes the picture;
/// - same vehicle, other character, ID 1: becomes ID 2;
/// - same vehicle, other character, ID 2, picture not yet placed: every
///   later record of the picture's vehicle and character becomes the
///   picture, or, when there is none, this one does;
/// - anything else is left as it is.
/// Appended when no record took it.
void MergeCarDecor(ListDecorSnapShot& stored, const CarDecor& picture);

}  // namespace game
