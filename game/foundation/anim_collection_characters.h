/*
 * Pairs animation names with integer values, one enumeration per family, all inside
 * game::AnimCollection. The families are independent scopes, which is why the same member name can
 * appear in several of them with different values: Drek_Wait is 2 in DREK_AGITATOR, 5 in
 * DREK_FOOD_TRUCK and 0 in DREK_POLICE. A bare number therefore means nothing without its family.
 * Because the spelling itself is the lookup text, a renamed member no longer finds its animation.
 */
#pragma once

// Animation names of the characters' and bots' skeletons: one family per
// character, per character in the decoration scene and per character in a
// minigame that has a skeleton of its own.

#include "game/foundation/named_enum.h"

// New members went to the end of the value range rather than beside their relatives:
// Olka_Police_Wait is 10 but Olka_Police_Wait2 is 15, so the police animations are not one
// contiguous block.
PIMBLE_NAMED_ENUM(game::AnimCollection, OLKA, (Ambulance_Olka, 0), (Olka_Happy, 1), (Olka_Hurt, 2),
                  (Olka_Stand, 3), (Olka_Walk, 4), (Olka_Police_AfterLight, 5),
                  (Olka_Police_AfterLight_Loop, 6), (Olka_Police_AfterLight_Wait, 7), (Olka_Police_Fun, 8),
                  (Olka_Police_Light, 9), (Olka_Police_Wait, 10), (Agitator_Olka_Final, 11),
                  (Agitator_Olka_Happy, 12), (Agitator_Olka_Surprise, 13), (Agitator_Olka_Wait, 14),
                  (Olka_Police_Wait2, 15), (Olka_Tank_Frie, 16));

// Values 7 to 11 run after-watering, its loop, scare, watering, its loop. TANSU has the same
// sequence at 4 to 8 and NUVIK at 3 to 7, so a value cannot be carried from one family to another.
PIMBLE_NAMED_ENUM(game::AnimCollection, MIREL, (Mir_Faint, 0), (Mir_Faint_Fun, 1), (Mir_AfterLight, 2),
                  (Mir_AfterLight_Wait, 3), (Mir_Fun, 4), (Mir_Light, 5), (Mir_Wait, 6),
                  (Mir_AfterWatering, 7), (Mir_AfterWatering_Loop, 8), (Mir_Scare, 9), (Mir_Watering, 10),
                  (Mir_Watering_Loop, 11));

// Two prefixes are in use, Tansu_ for values 0 and 9 and Tan_ for the rest, so a name cannot be
// built from a fixed prefix.
PIMBLE_NAMED_ENUM(game::AnimCollection, TANSU, (Tansu_Ambulance_Faint, 0), (Tan_Faint, 1), (Tan_Happy, 2),
                  (Tan_Happy_Up, 3), (Tan_AfterWatering, 4), (Tan_AfterWatering_Loop, 5), (Tan_Scare, 6),
                  (Tan_Watering, 7), (Tan_Watering_Loop, 8), (Tansu_Move, 9));

// Values 4 to 8 have the same names as DREK_CRANE's 0 to 4; Drek_Run, for example, is 7 here and 3
// there. Pick the family by the skeleton that plays the animation.
PIMBLE_NAMED_ENUM(game::AnimCollection, DREK, (Dr_Tank_Fire, 0), (Dr_ambulance_QuayMongMong, 1),
                  (Dr_crane_xiu, 2), (Dr_crane_xiu2, 3), (Drek_Fun, 4), (Drek_QuayMongMong, 5),
                  (Drek_QuayMongMong_Up, 6), (Drek_Run, 7), (Drek_Xoay, 8), (Dr_foodtruck_walk, 9));

PIMBLE_NAMED_ENUM(game::AnimCollection, NUVIK, (Nuvik_Agitator_Final, 0), (Nuvik_Agitator_Fun, 1),
                  (Nuvik_Agitator_Wait, 2), (Nuvik_FireTruck_AfterWatering, 3),
                  (Nuvik_FireTruck_AfterWatering_Loop, 4), (Nuvik_FireTruck_Scare, 5),
                  (Nuvik_FireTruck_Watering, 6), (Nuvik_FireTruck_Watering_Loop, 7));

PIMBLE_NAMED_ENUM(game::AnimCollection, OLKA_DECOR, (Decor_Car_Fun, 0), (Decor_Car_Wait, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, MIREL_DECOR, (Decor_Car_Fun, 0), (Decor_Car_Wait, 1));

// The extra Decor_Car_Move takes value 1, so Decor_Car_Wait is 2 here but 1 in the OLKA, MIREL and
// DREK decoration families.
PIMBLE_NAMED_ENUM(game::AnimCollection, TANSU_DECOR, (Decor_Car_Fun, 0), (Decor_Car_Move, 1),
                  (Decor_Car_Wait, 2));

PIMBLE_NAMED_ENUM(game::AnimCollection, DREK_DECOR, (Decor_Car_Fun, 0), (Decor_Car_Wait, 1));

// These names start with Decor_Mini_, unlike the Decor_Car_ names of the other decoration
// families, so code shared between them cannot reuse one text.
PIMBLE_NAMED_ENUM(game::AnimCollection, NUVIK_DECOR, (Decor_Mini_Fun, 0), (Decor_Mini_Wait, 1));

PIMBLE_NAMED_ENUM(game::AnimCollection, MIREL_AGITATOR, (Mir_Happy, 0), (Mir_Surprise, 1),
                  (Mir_Surprise_loop, 2), (Mir_Wait, 3));

PIMBLE_NAMED_ENUM(game::AnimCollection, DREK_AGITATOR, (Drek_Suprise, 0), (Drek_Fun_Finish, 1),
                  (Drek_Wait, 2));

PIMBLE_NAMED_ENUM(game::AnimCollection, MIREL_FOOD_TRUCK, (Mir_CamBanhDi, 0), (Mir_QuayRaSau, 1),
                  (Mir_QuayRaSau_Wait, 2), (Mir_SauRaTruoc, 3), (Mir_TruocRaNgang, 4), (Mir_Wait, 5),
                  (Mir_Walk, 6));

PIMBLE_NAMED_ENUM(game::AnimCollection, DREK_FOOD_TRUCK, (Drek_Back, 0), (Drek_Back_Wait, 1), (Drek_Front, 2),
                  (Drek_Side, 3), (Drek_Sidewalk, 4), (Drek_Wait, 5), (Drek_Walk, 6));

PIMBLE_NAMED_ENUM(game::AnimCollection, NUVIK_FOOD_TRUCK, (Nuvik_Foodtruck_Back, 0),
                  (Nuvik_Foodtruck_Back_Wait, 1), (Nuvik_Foodtruck_Final, 2), (Nuvik_Foodtruck_Front, 3),
                  (Nuvik_Foodtruck_Front_Food, 4), (Nuvik_Foodtruck_Front_Fun, 5),
                  (Nuvik_Foodtruck_Front_Left, 6), (Nuvik_Foodtruck_Wait, 7), (Nuvik_Foodtruck_Walk, 8));

PIMBLE_NAMED_ENUM(game::AnimCollection, DREK_CRANE, (Drek_Fun, 0), (Drek_QuayMongMong, 1),
                  (Drek_QuayMongMong_Up, 2), (Drek_Run, 3), (Drek_Xoay, 4));

// The values do not follow playing order: Drek_AfterLight is 5, while its loop is 4 and its wait
// is 2. Refer to members by name instead of stepping through numbers.
PIMBLE_NAMED_ENUM(game::AnimCollection, DREK_POLICE, (Drek_Wait, 0), (Drek_Light, 1),
                  (Drek_AfterLight_Wait, 2), (Drek_Fun, 3), (Drek_AfterLight_Loop, 4), (Drek_AfterLight, 5));

// Numbered variants take consecutive values, so Bot_Nhan_N is 25 + N, from 26 for Bot_Nhan_1 to 31
// for Bot_Nhan_6. Loops sit apart from their starts: Bot_Scare_1 is 0 and Bot_Scare_1_loop is 2.
// Inserting a member in the middle with renumbering would shift the groups after it.
PIMBLE_NAMED_ENUM(game::AnimCollection, BOT, (Bot_Scare_1, 0), (Bot_Scare_2, 1), (Bot_Scare_1_loop, 2),
                  (Bot_Scare_2_loop, 3), (Bot_Color_Tank_Binhthuong_1, 4), (Bot_Color_Tank_Binhthuong_2, 5),
                  (Bot_Color_Tank_Binhthuong_3, 6), (Bot_Color_Tank_Binhthuong_4, 7),
                  (Bot_Dark_Tank_Den_Angry_1, 8), (Bot_Dark_Tank_Den_Angry_2, 9),
                  (Bot_Dark_Tank_Den_Angry_3, 10), (Bot_Dark_Tank_Den_Fall, 11), (Bot_Color_Tank_SoHai_1, 12),
                  (Bot_Color_Tank_SoHai_2, 13), (Bot_Color_Tank_SoHai_3, 14), (Bot_ChamSai_1, 15),
                  (Bot_ChamSai_2, 16), (Bot_ChamSai_3, 17), (Bot_ChuaCham_1, 18), (Bot_ChuaCham_2, 19),
                  (Bot_ChuaCham_3, 20), (Bot_ChuaCham_4, 21), (Bot_Cuoi_1, 22), (Bot_Cuoi_2, 23),
                  (Bot_Cuoi_3, 24), (Bot_Cuoi_4, 25), (Bot_Nhan_1, 26), (Bot_Nhan_2, 27), (Bot_Nhan_3, 28),
                  (Bot_Nhan_4, 29), (Bot_Nhan_5, 30), (Bot_Nhan_6, 31), (Bot_Run_1, 32), (Bot_Run_2, 33),
                  (Bot_Sadness_1, 34), (Bot_Sadness_2, 35), (Bot_Sadness_3, 36), (Bot_Sadness_4, 37),
                  (Bot_SchoolBus_CamGay, 38), (Bot_SchoolBus_CamGay_Run, 39), (Bot_SchoolBus_CamGay_Run2, 40),
                  (Bot_SchoolBus_GayLua, 41), (Bot_SchoolBus_GayLua_Run, 42), (Bot_SchoolBus_Hong, 43),
                  (Bot_SchoolBus_Hong_RunScare, 44), (Bot_SchoolBus_Vang, 45),
                  (Bot_SchoolBus_Vang_RunScare, 46), (Bot_SchoolBus_XanhLa, 47), (Steamoller_Bot_Bay, 48),
                  (Steamoller_Bot_Bay_2, 49));
