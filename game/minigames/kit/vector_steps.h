#pragma once

// Point-to-point steps shared by the minigame movers: a capped straight
// step and the spherical blend of two position vectors.

#include "engine/core/math.h"

namespace game::VectorSteps {

/// `from` moved toward `to` by at most `maxStep`, never past it.
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep);

/// Blends the directions of `a` and `b` by angle and their lengths
/// linearly; `t` is clamped to [0, 1]. Opposite vectors turn through the
/// plane's normal side; a zero vector falls back to a straight blend.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t);

}  // namespace game::VectorSteps
