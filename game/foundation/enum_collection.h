/*
 * Defines the shared vocabulary of the game code as named enumerations, whose members can be
 * turned into text and parsed back. Both sides matter when editing: a changed spelling breaks the
 * text lookups, and a changed number alters what a plain integer stands for. Some enumerations
 * start at 1, so a zero there names no member.
 */
#pragma once

// The game's own enumerations. Member names travel as text (preference and
// progress keys, registry keys, sorting-layer names), so they are spelled
// exactly as the data expects.

#include "game/foundation/named_enum.h"

// PlaceableSnapShots parses a stored picture's NameCar against these names, so renaming a member
// makes its saved pictures unplaceable.
PIMBLE_NAMED_ENUM(game, CAR_TYPE, (POLICE_CAR, 0), (FOOD_TRUCK, 1), (SCHOOL_BUS, 2), (FIRE_TRUCK, 3),
                  (JEEP, 4), (STEAMROLLER, 5), (GARBAGE_TRUCK, 6), (AMBULANCE, 7), (EXCAVATOR, 8),
                  (AGITATOR_TRUCK, 9), (TANK, 10), (CRANE, 11));

// NONE is 5, not 0, so a zero-initialised value means OLKA.
PIMBLE_NAMED_ENUM(game, CHARACTER_ENUM, (OLKA, 0), (MIREL, 1), (TANSU, 2), (DREK, 3), (NUVIK, 4), (NONE, 5));

// Zero is no mode. MINIGAME is 2 here but 4 in GAME_FLOW, so do not convert between them by
// number.
PIMBLE_NAMED_ENUM(game, GAME_MODE, (PUZZLE, 1), (MINIGAME, 2));

PIMBLE_NAMED_ENUM(game, GAME_FLOW, (INTRO, 0), (MENU, 1), (BEGIN_STB, 2), (CHOOSE_CAR, 3), (MINIGAME, 4),
                  (END_STB, 5));

PIMBLE_NAMED_ENUM(game, STB_TYPE, (BEGIN, 0), (END, 1), (BEGIN_END, 2));

PIMBLE_NAMED_ENUM(game, PART_TYPE, (WINDOW, 1), (DOOR, 2), (BODY, 3), (LAMP, 4), (DECOR, 5), (BIG_WHEEL, 6),
                  (SMALL_WHEEL, 7), (SPEAKER, 8), (TEXT, 9), (CROSSBAR, 10), (FUELTANK, 11), (GUN, 12),
                  (LOWER_BODY, 13), (UPPER_BODY, 14), (STAR, 15), (HEAD, 16), (TOOL, 17), (SUB_WHEEL, 18),
                  (STAIR, 19), (ARM_1, 20), (ARM_2, 21));

// A member's name is the name of a sorting layer; l<N> has the value 14 + N.
PIMBLE_NAMED_ENUM(game, SortingplayerName, (cloud0, 0), (Background, 1), (Background2, 2), (cloud, 3),
                  (BGchild1, 4), (Neck, 5), (SkeletonCharacter, 6), (Mask1, 7), (mask2, 8), (Shadow0, 9),
                  (Square, 10), (Shadow, 11), (skeleton, 12), (Item, 13), (UI, 14), (l1, 15), (l2, 16),
                  (l3, 17), (l4, 18), (l5, 19), (l6, 20), (l7, 21), (l8, 22), (l9, 23), (l10, 24), (l11, 25),
                  (l12, 26), (l13, 27), (l14, 28), (l15, 29));

PIMBLE_NAMED_ENUM(game, DIRECTION, (Up, 0), (DOWN, 1), (LEFT, 2), (RIGHT, 3));

PIMBLE_NAMED_ENUM(game, CHAR_TYPE, (PIMBLE, 0), (BOT, 1), (FIRE, 2));

PIMBLE_NAMED_ENUM(game, BOT_COLOR, (BLUE, 0), (PINK, 1), (YELLOW, 2), (BLACK, 3));

// The value equals the number in the name, starting at 1.
PIMBLE_NAMED_ENUM(game, BOT_TYPE, (TYPE_1, 1), (TYPE_2, 2), (TYPE_3, 3), (TYPE_4, 4));

PIMBLE_NAMED_ENUM(game, BALCONY_SIZE, (LARGE, 0), (SMALL, 1));

PIMBLE_NAMED_ENUM(game, ANIM_STATUS, (NONE, 0), (IDLE, 1), (SCARE, 2), (ANGER, 3), (SADNESS, 4), (FUN, 5),
                  (WATERING, 6), (AFTER_WATERING, 7), (RUNNING, 8), (WORKING, 9));

PIMBLE_NAMED_ENUM(game, FOOD_TYPE, (HAMBURGER, 0), (XUCXICH, 1), (KEM, 2), (KHOAI, 3), (CHAINUOC, 4),
                  (COCA, 5));

// The names match the material families SAND to ROCK in AnimCollection.
PIMBLE_NAMED_ENUM(game, ITEM_TYPE, (SAND, 0), (CUI, 1), (LA, 2), (WATER, 3), (RAC, 4), (SOAP, 5), (XIMANG, 6),
                  (ROCK, 7));

// The member name is the HUD button's registry key.
PIMBLE_NAMED_ENUM(game, BUTTON_FUNTION, (HOME, 0), (BACK, 1), (NEXT, 2), (RETRY, 3));

// Numbered row by row from the top left, with the centre at 5. CameraUtils moves the camera for
// the eight outer members only; the centre and a zero value leave it in place.
PIMBLE_NAMED_ENUM(game, PIVOT, (TOP_LEFT, 1), (TOP_CENTER, 2), (TOP_RIGHT, 3), (MID_LEFT, 4), (MID_CENTER, 5),
                  (MID_RIGHT, 6), (BOT_LEFT, 7), (BOT_CENTER, 8), (BOT_RIGHT, 9));
