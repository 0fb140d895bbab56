#pragma once

// The road the scripted player takes through the game, one step per thing
// a child does, from the logo to the album and, after tapping the new
// photo, once more from the menu with the vehicle the album picked.

#include <functional>
#include <string>
#include <vector>

#include "game/foundation/enum_collection.h"

namespace app {

class ScriptedPlayer;

struct RoadStep {
  std::string what;
  std::function<bool(ScriptedPlayer&)> run;
};

/// Frames one step of the road may take at most (a scene with its
/// animations and transitions fits in a few seconds).
inline constexpr int kStepBudget = 900;

/// From the first scene to the album, then the photo tapped and the same
/// vehicle played again from the menu up to the album.
std::vector<RoadStep> Road(game::CAR_TYPE car);

}  // namespace app
