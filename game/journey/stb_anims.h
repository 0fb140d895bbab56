/*
 * Gives the code typed names for animations, so that STB_Data::FinalAnimationOf can turn a member
 * into the string it hands to the skeleton. The text of a member is therefore data: renaming one
 * changes which animation is asked for. The same member name recurs in several enumerations, so it
 * has to be reached through its own one. Order and length differ between enumerations, so a number
 * taken from one cannot be used with another.
 */
#pragma once

// Animation names of the choose step and of the closing storyboards, one
// enumeration per character and vehicle (or shared by several characters).
// Member names are skeleton animation names, so they are spelled as the
// skeleton data spells them.

#include "game/foundation/named_enum.h"

// The last member is the one FinalAnimationOf returns for OLKA with AMBULANCE; the digit before
// Final differs per character, 1 here, 2 for TANSU and 3 for DREK.
PIMBLE_NAMED_ENUM(game::STB::Anims, OLKA_CHOOSE_AMBULANCE, (Choose_Olka_Idle, 0), (Choose_Olka_Right, 1),
                  (Choose_Olka_Wrong, 2), (Choose_Olka_Wrong_Loop, 3), (STB_Ambulance_1_Final, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, TANSU_CHOOSE_AMBULANCE, (Choose_Tansu_Idle, 0), (Choose_Tansu_Right, 1),
                  (Choose_Tansu_Wrong, 2), (Choose_Tansu_Wrong_Loop, 3), (STB_Ambulance_2_Final, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_AMBULANCE, (Choose_Drek_Idle, 0), (Choose_Drek_Right, 1),
                  (Choose_Drek_Wrong, 2), (Choose_Drek_Wrong_Loop, 3), (STB_Ambulance_3_Final, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, OLKA_CHOOSE_EXCAVATOR, (Choose_Olka_Idle, 0), (Choose_Olka_Right, 1),
                  (Choose_Olka_Wrong, 2), (Choose_Olka_Wrong_Loop, 3), (STB_Excavator_1_Final, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, TANSU_CHOOSE_EXCAVATOR, (Choose_Tansu_Idle, 0), (Choose_Tansu_Right, 1),
                  (Choose_Tansu_Wrong, 2), (Choose_Tansu_Wrong_Loop, 3), (STB_Excavator_2_Final, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_EXCAVATOR, (Choose_Drek_Idle, 0), (Choose_Drek_Right, 1),
                  (Choose_Drek_Wrong, 2), (Choose_Drek_Wrong_Loop, 3), (STB_Excavator_3_Final, 4));
// There is no closing member here and FinalAnimationOf has no branch for this vehicle, so a
// closing request gets an empty name and changes nothing.
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_CHOOSE_FIRETRUCK, (Choose_Mirel_Idle, 0), (Choose_Mirel_Right, 1),
                  (Choose_Mirel_Wrong, 2), (Choose_Mirel_Wrong_Loop, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, TANSU_CHOOSE_FIRETRUCK, (Choose_Tansu_Idle, 0), (Choose_Tansu_Right, 1),
                  (Choose_Tansu_Wrong, 2), (Choose_Tansu_Wrong_Loop, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, NUVIK_CHOOSE_FIRETRUCK, (Choose_Nuvik_Idle, 0), (Choose_Nuvik_Right, 1),
                  (Choose_Nuvik_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_CHOOSE_FOODTRUCK, (Choose_Mirel_Idle, 0), (Choose_Mirel_Right, 1),
                  (Choose_Mirel_Wrong, 2), (Choose_Mirel_Wrong_Loop, 3));
// The member at 2 is Choose_Food_Wrong, without the character's name, so it cannot be built by
// putting Drek into the usual pattern.
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_FOODTRUCK, (Choose_Drek_Idle, 0), (Choose_Drek_Right, 1),
                  (Choose_Food_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, NUVIK_CHOOSE_FOODTRUCK, (Choose_Nuvik_Idle, 0), (Choose_Nuvik_Right, 1),
                  (Choose_Nuvik_Wrong, 2));
// The closing member comes first in the agitator enumerations, which moves the others up by one:
// Choose_Mirel_Right is 2 here but 1 in MIREL_CHOOSE_CRANE.
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_CHOOSE_AGITATOR, (Agitator_STB_1_Final, 0), (Choose_Mirel_Idle, 1),
                  (Choose_Mirel_Right, 2), (Choose_Mirel_Wrong, 3));
// Choose_Olka_Wrong_loop has a small l, unlike Choose_Olka_Wrong_Loop elsewhere; a name lookup
// that minds case treats them as two animations.
PIMBLE_NAMED_ENUM(game::STB::Anims, OLKA_CHOOSE_AGITATOR, (Agitator_STB_2_Final, 0), (Choose_Olka_Idle, 1),
                  (Choose_Olka_Right, 2), (Choose_Olka_Wrong, 3), (Choose_Olka_Wrong_loop, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, NUVIK_CHOOSE_AGITATOR, (Agitator_STB_3_Final, 0), (Choose_Nuvik_Idle, 1),
                  (Choose_Nuvik_Right, 2), (Choose_Nuvik_Wrong, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_CHOOSE_CRANE, (Choose_Mirel_Idle, 0), (Choose_Mirel_Right, 1),
                  (Choose_Mirel_Wrong, 2), (Choose_Mirel_Wrong_Loop, 3), (STB_Crane_Final, 4));
// The closing names of TANSU and DREK drop the STB_ prefix that MIREL's has: Crane_2_Final and
// Crane_3_Final against STB_Crane_Final.
PIMBLE_NAMED_ENUM(game::STB::Anims, TANSU_CHOOSE_CRANE, (Choose_Tansu_Idle, 0), (Choose_Tansu_Right, 1),
                  (Choose_Tansu_Wrong, 2), (Choose_Tansu_Wrong_Loop, 3), (Crane_2_Final, 4));
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_CRANE, (Choose_Drek_Idle, 0), (Choose_Drek_Right, 1),
                  (Choose_Drek_Wrong, 2), (Choose_Drek_Wrong_Loop, 3), (Crane_3_Final, 4));
// One enumeration serves three characters: FinalAnimationOf returns STB_Steamroller_Final for
// MIREL, DREK and NUVIK alike, so a change to it reaches all three.
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_DREK_NUVIK_CHOOSE_STEAMROLLER, (Choose_All_Idle, 0),
                  (Choose_All_Right, 1), (Choose_All_Wrong, 2), (STB_Steamroller_Final, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, OLKA_CHOOSE_SCHOOLBUS, (Choose_Olka_Idle, 0), (Choose_Olka_Right, 1),
                  (Choose_Olka_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, TANSU_CHOOSE_SCHOOLBUS, (Choose_Tansu_Idle, 0), (Choose_Tansu_Right, 1),
                  (Choose_Tansu_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_SCHOOLBUS, (Choose_Drek_Idle, 0), (Choose_Drek_Right, 1),
                  (Choose_Drek_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_NUVIK_CHOOSE_JEEP, (Choose_Mirel_Idle, 0), (Choose_Mirel_Right, 1),
                  (Choose_Mirel_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, TANSU_CHOOSE_JEEP, (Choose_Tansu_Idle, 0), (Choose_Tansu_Right, 1),
                  (Choose_Tansu_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_TANSU_NUVIK_CHOOSE_TRASHCAR, (Choose_All_Idle, 0),
                  (Choose_All_Right, 1), (Choose_All_Wrong, 2), (Choose_All_Wrong_Loop, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, NUVIK_CHOOSE_TANK, (Choose_Nuvik_Idle, 0), (Choose_Nuvik_Right, 1),
                  (Choose_Nuvik_Wrong, 2), (Choose_Nuvik_Wrong_Loop, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_TANK, (Choose_Drek_Idle, 0), (Choose_Drek_Right, 1),
                  (Choose_Drek_Wrong, 2));
PIMBLE_NAMED_ENUM(game::STB::Anims, OLKA_TANK, (Choose_Olka_Idle, 0), (Choose_Olka_Right, 1),
                  (Choose_Olka_Wrong, 2), (Choose_Olka_Wrong_Loop, 3));
PIMBLE_NAMED_ENUM(game::STB::Anims, OLKA_CHOOSE_POLICE, (Choose_Olka_Idle, 0), (Choose_Olka_Right, 1),
                  (Choose_Olka_Wrong, 2), (Choose_Olka_Wrong_Loop, 3));
// Choose_Drek_Idle_Loop sits at 1, so Right, Wrong and Wrong_Loop are 2, 3 and 4 instead of the 1,
// 2 and 3 of DREK_CHOOSE_CRANE.
PIMBLE_NAMED_ENUM(game::STB::Anims, DREK_CHOOSE_POLICE, (Choose_Drek_Idle, 0), (Choose_Drek_Idle_Loop, 1),
                  (Choose_Drek_Right, 2), (Choose_Drek_Wrong, 3), (Choose_Drek_Wrong_Loop, 4));
// Nothing in these member names says Mirel; only the enumeration's name ties them to the
// character. The last one ends in a small-letter loop.
PIMBLE_NAMED_ENUM(game::STB::Anims, MIREL_CHOOSE_POLICE, (Choose_Car_Police_1, 0),
                  (Choose_Car_Police_1_Right, 1), (Choose_Car_Police_1_Wrong, 2),
                  (Choose_Car_Police_1_Wrong_loop, 3));
