#pragma once

// Sorting layers: the named draw layers of content/project.json, drawn in
// the order listed there. A layer's id is its position in that list, so id
// and draw-order index agree; an unknown name has id -1. Drawings hold
// their layer as a SortingLayerName, which finds its position once.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SortingLayer {
  /// The layers of the running project in draw order.
  static const std::vector<std::string>& layers();
  /// Id of the named layer, or -1 when the project has none of that name.
  static int NameToID(std::string_view name);
  /// Name of the layer with this id, or "" when there is none.
  static std::string IDToName(int id);
  /// Changes whenever a new engine starts (each reads its own project), so
  /// positions found under an earlier one are looked up again; never 0.
  static std::uint64_t listGeneration();
};

}  // namespace engine
