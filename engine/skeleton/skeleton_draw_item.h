#pragma once

// One quad a skeleton shows, in world (or canvas) space, for the draw list.
// A quad cut from an atlas page carries the page's material and the main
// texture that material held when the quad was collected; an image of its
// own (or a page no material was listed for) is named by path only.

#include <array>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

class Atlas;
class Material;
class Texture2D;

struct SkeletonDrawItem {
  std::string texturePath;             ///< page or image content path
  std::shared_ptr<Material> material;  ///< the page's material; null for an image of its own
  std::shared_ptr<Texture2D> texture;  ///< the material's main texture at collection; null without material
  const Atlas* atlas = nullptr;        ///< atlas of the region; null for an image of its own
  int region = -1;                     ///< region index in `atlas`
  std::array<Vector2, 4> corners;      ///< lower-left, lower-right, upper-right, upper-left
  Color color;                         ///< skeleton x slot x attachment tint
  std::string sortingLayerName;        ///< the renderer's sorting layer
  int sortingOrder = 0;                ///< the renderer's order in its layer
  bool tintBlack = false;              ///< two-colour tinting asked for
};

}  // namespace engine
