#pragma once

// One quad a skeleton shows, in world (or canvas) space, for the draw list.

#include <array>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Atlas;

struct SkeletonDrawItem {
  std::string texturePath;         ///< page or image content path (its material is read at draw time)
  const Atlas* atlas = nullptr;    ///< atlas of the region; null for an image of its own
  int region = -1;                 ///< region index in `atlas`
  std::array<Vector2, 4> corners;  ///< lower-left, lower-right, upper-right, upper-left
  Color color;                     ///< skeleton x slot x attachment tint
  std::string sortingLayerName;    ///< the renderer's sorting layer
  int sortingOrder = 0;            ///< the renderer's order in its layer
  bool tintBlack = false;          ///< two-colour tinting asked for
};

}  // namespace engine
