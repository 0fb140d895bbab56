#pragma once

// Sorting layers: the named draw layers of content/project.json, drawn in
// the order listed there. A layer's id is its position in that list, so id
// and draw-order index agree; an unknown name has id -1.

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
  /// Draw-order position of a layer name; unknown names draw in the first
  /// layer (0), as renderers fall back to it.
  static int DrawIndex(std::string_view name);
};

}  // namespace engine
