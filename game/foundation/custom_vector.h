#pragma once

// CustomVector: the signed turn between two 2D directions (the menu wheel's
// drag around its centre).

#include "engine/core/math.h"

namespace game {

class CustomVector {
 public:
  /// Degrees from `a` to `b`, 0 to 180 in magnitude: negative when `b` lies
  /// counter-clockwise of `a`, positive otherwise; 0 when either is zero.
  static float Angle(engine::Vector2 a, engine::Vector2 b);
};

}  // namespace game
