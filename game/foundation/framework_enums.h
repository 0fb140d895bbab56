#pragma once

// Enumerations of the shared app framework (transitions, app identifier,
// asset-bundle configuration, loading character). Only the members this game
// uses are declared.

#include "game/foundation/named_enum.h"

PIMBLE_NAMED_ENUM(game::ENumCollection, SceneTransitionType, (Rainbow, 0), (Windscreen, 1), (Flash, 2),
                  (Fade, 3));

// The member name selects the app's runtime asset entry.
PIMBLE_NAMED_ENUM(game::ENumCollection, QuorlixApps, (PimbleCar, 9), (None, 13));

PIMBLE_NAMED_ENUM(game::ENumCollection, BUNLDE_SET_TYPE, (SEPARATE, 0), (MERGE, 1));

PIMBLE_NAMED_ENUM(game::ENumCollection, GAME_ASSET_TYPE, (None, 0), (Image, 1), (Sprite, 2), (skeleton, 3),
                  (Template, 4), (DataAsset, 5), (Text, 6));

PIMBLE_NAMED_ENUM(game::ENumCollection, SkallowinAnim, (Bot_Swim, 0), (Bot_Swim_Scare, 1));
