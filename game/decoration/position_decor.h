#pragma once

// PositionDecor: an x, y pair of a saved part (its world position or its
// local scale).

namespace game {

class PositionDecor {
 public:
  PositionDecor() = default;
  PositionDecor(float x, float y) : X(x), Y(y) {}

  float X = 0;
  float Y = 0;
};

}  // namespace game
