#pragma once

// DecorManager: the controller of the decoration scene. It picks the
// decorating character and the texture set of the vehicle, lays out and
// tints the part objects, loads the part images from their bundles and
// uncovers the scene; then it runs the six alternative buttons with their
// fly-in, pop and fly-back effects.

#include "engine/core/math.h"
#include "game/foundation/enum_collection.h"

namespace game {

class DecorManager {
 public:
  /// The backdrop colour of a vehicle (also the album page's colour).
  static engine::Color GetColorBG(CAR_TYPE car);
};

}  // namespace game
