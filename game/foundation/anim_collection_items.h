/*
 * Gives each prop its own small enumeration of animation names, so that a value of one prop cannot
 * be mixed up with another's. Each food family pairs a waiting animation at 0 with a wrong one at
 * 1, and the material families do the same with Idle and Wrong.
 */
#pragma once

// Animation names of the props: the mixer's tub and finish object, the
// balloons, the album icon, the food items and the mixer's materials.

#include "game/foundation/named_enum.h"

PIMBLE_NAMED_ENUM(game::AnimCollection, AGITATOR_THAO, (DoVaoThao_Lan1, 0), (DoVaoThao_Lan2, 1));

// The waits are not in the order of their starts: Finish_House (1) goes with 3 and Finish_Hole (0)
// with 4, while Finish_Wall has none.
PIMBLE_NAMED_ENUM(game::AnimCollection, AGITATOR_ANIM_FINISH, (Finish_Hole, 0), (Finish_House, 1),
                  (Finish_Wall, 2), (Finish_House_Wait, 3), (Finish_Hole_Wait, 4));

PIMBLE_NAMED_ENUM(game::AnimCollection, BONGBAY, (BongBay_Vo_XD, 0), (BongBay_Vo_XL, 1), (BongBay_Vo_Hong, 2),
                  (BongBay_Vo_Do, 3), (BongBay_Vo_Vang, 4));

// The numbering runs against the names: value 0 is Album_2 and value 1 is Album_1.
PIMBLE_NAMED_ENUM(game::AnimCollection, ALBUM, (Album_2, 0), (Album_1, 1));

// This family is spelled HAMBERGER but the FOOD_TYPE member is HAMBURGER, so the two do not match
// as text.
PIMBLE_NAMED_ENUM(game::AnimCollection, HAMBERGER, (FoodTruck_Hamburger_Wait, 0),
                  (FoodTruck_Hamburger_Wrong, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, XUCXICH, (FoodTruck_XucXich_Wait, 0), (FoodTruck_XucXich_Wrong, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, KEM, (FoodTruck_Kem_Wait, 0), (FoodTruck_Kem_Wrong, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, KHOAI, (FoodTruck_Khoai_Wait, 0), (FoodTruck_Khoai_Wrong, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, CHAINUOC, (FoodTruck_ChaiNuoc_Wait, 0),
                  (FoodTruck_ChaiNuoc_Wrong, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, COCA, (FoodTruck_Coca_Wait, 0), (FoodTruck_Coca_Wrong, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, SAND, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, CUI, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, LA, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, WATER, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, RAC, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, SOAP, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, XIMANG, (Idle, 0), (Wrong, 1));
PIMBLE_NAMED_ENUM(game::AnimCollection, ROCK, (Idle, 0), (Wrong, 1));
