#pragma once

// TwoTileRoad: the scrolling of two background panels that every two-tile
// road shares. The driven panel travels toward the start point S (where
// the first panel stood), the other panel stays one panel distance D
// behind it, and once the driven panel has landed on S the next wrap test
// sends the panel that left the screen to the end point E and makes it the
// driven one. The landing is the road's own clamped move, never a re-read
// world x, so a panel under a moved or scaled parent wraps all the same.

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class TwoTileRoad {
 public:
  enum class Wrap {
    None,
    A,  ///< the second panel reached S: the first goes to E
    B,  ///< the first panel reached S: the second goes to E
  };
  /// Where the panel behind is put vertically.
  enum class Trailing {
    StartHeight,  ///< S's y and z
    OwnHeight,    ///< its own y, z 0
  };

  /// Takes S, E and D from the panels where they stand; the second panel
  /// is the driven one. Without both panels the road does nothing.
  void Begin(engine::GameObject* first, engine::GameObject* second);
  /// Wraps when the driven panel landed on S since the last wrap.
  Wrap TestWrap();
  /// Moves the driven panel toward S by at most `distance` and puts the
  /// other one D behind it.
  void Move(float distance, Trailing trailing);

  engine::Vector3 start() const { return m_start; }
  engine::Vector3 end() const { return m_end; }
  float distance() const { return m_distance; }
  bool secondDriven() const { return m_secondDriven; }

 private:
  engine::GameObject* Driven() const;
  engine::GameObject* Trailer() const;

  engine::Ref<engine::GameObject> m_first;
  engine::Ref<engine::GameObject> m_second;
  engine::Vector3 m_start;
  engine::Vector3 m_end;
  float m_distance = 0.0f;
  bool m_secondDriven = true;
  bool m_landed = false;
};

}  // namespace game
