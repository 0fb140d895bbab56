#pragma once

// Every animation-name family. A member's name is the animation's name in the
// skeleton data of the object that plays it; engine::EnumName gives that text.

#include "game/foundation/anim_collection_characters.h"
#include "game/foundation/anim_collection_items.h"
#include "game/foundation/anim_collection_vehicles.h"
