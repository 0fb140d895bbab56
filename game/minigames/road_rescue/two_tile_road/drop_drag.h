#pragma once

// The drag that the road minigames' figures share: the pointer's world
// position (through the main camera), and the drop box spanned by two
// scene points, judged strictly.

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

/// The pointer's world position (screen position without a main camera).
engine::Vector3 PointerWorld();

/// Whether both corners exist; then `inside` tells whether `at` lies
/// strictly between them in x and y.
bool JudgeDropBox(engine::Vector3 at, const engine::GameObject* low, const engine::GameObject* high,
                  bool& inside);

}  // namespace game
