/*
 * Lists each vehicle's animations as its own enumeration, with driving members such as Run and
 * Idle placed at different values from one vehicle to the next. Run is 0 for POLICE, 1 for
 * FOOD_TRUCK and -1 for SCHOOL_BUS, so code must go through the vehicle's own family.
 */
#pragma once

// Animation names of the twelve vehicles' skeletons. The negative members are
// the driving animations; PlayAudioCar reads the same values as engine-sound
// codes (-1 move, -2 stop, -3 idle), so their values must not change.

#include "game/foundation/named_enum.h"

PIMBLE_NAMED_ENUM(game::AnimCollection, POLICE, (Run, 0), (Idle, 1), (Fun, 2));

PIMBLE_NAMED_ENUM(game::AnimCollection, FOOD_TRUCK, (Fun, 0), (Run, 1), (Idle, 2));

PIMBLE_NAMED_ENUM(game::AnimCollection, SCHOOL_BUS, (Fun, 0), (Sch_lac, 1), (Run, -1), (Idle, -3),
                  (Stop, -2));

// Phunnuoc_N has the value N for 1 to 8.
PIMBLE_NAMED_ENUM(game::AnimCollection, FIRE_TRUCK, (Xe_Phun_Nuoc, 0), (Phunnuoc_1, 1), (Phunnuoc_2, 2),
                  (Phunnuoc_3, 3), (Phunnuoc_4, 4), (Phunnuoc_5, 5), (Phunnuoc_6, 6), (Phunnuoc_7, 7),
                  (Phunnuoc_8, 8), (Idle, 9), (Run, 10), (Fun, 11));

// Each character has a pair, drive on the even value and wait on the next odd one: Mirel is 2 and
// 3.
PIMBLE_NAMED_ENUM(game::AnimCollection, JEEP, (Nuvik_Drive, 0), (Nuvik_Wait, 1), (Mirel_Drive, 2),
                  (Mirel_Wait, 3), (Tansu_Drive, 4), (Tansu_Wait, 5), (Idle, 6), (Run, 7), (Fun, 8));

// There is no Stop member here; -2 belongs to Fun.
PIMBLE_NAMED_ENUM(game::AnimCollection, STEAMROLLER, (Run, -1), (Idle, -3), (Fun, -2));

// Idle is -2 here, not the -3 it has in the other families with negative members.
PIMBLE_NAMED_ENUM(game::AnimCollection, GARBAGE_TRUCK, (Fun, 0), (Do_Rac, 1), (Lay_Rac, 2), (Run, -1),
                  (Idle, -2));

PIMBLE_NAMED_ENUM(game::AnimCollection, AMBULANCE, (Fun, 0), (Cap_Cuu_1, 1), (Cap_Cuu_2, 2), (Cap_Cuu_3, 3),
                  (Run, -1), (Stop, -2), (Idle, -3));

PIMBLE_NAMED_ENUM(game::AnimCollection, EXCAVATOR, (Idle, 0), (Run, 1), (Fun, 2), (Da_Muc_LopTren, 3),
                  (XaDa_Final, 4), (Xe_MucDa_1, 5), (Xe_Wait_2, 6), (Xe_XaDa_3, 7));

PIMBLE_NAMED_ENUM(game::AnimCollection, AGITATOR, (DoXiMang, 0), (Idle, 1), (Run, 2), (Fun, 3));

PIMBLE_NAMED_ENUM(game::AnimCollection, TANK, (Tank_BanSai, 0), (NongSung, 1), (NongSung_Lac, 2), (Idle, 3),
                  (Run, 4), (Fun, 5));

PIMBLE_NAMED_ENUM(game::AnimCollection, CRANE, (Drag_Bell, 0), (Move_Back_Drag, 1), (Move_Front_Drag, 2),
                  (Drag_Mirel, 3), (Drag_Wood, 4), (Fun, 5), (Run, -1), (Stop, -2), (Idle, -3));
