#include "engine/render/sorting_layer.h"

#include "engine/core/engine.h"
#include "engine/core/project_settings.h"

namespace engine {

const std::vector<std::string>& SortingLayer::layers() { return Engine::current().project().sortingLayers(); }

int SortingLayer::NameToID(std::string_view name) {
  return Engine::current().project().SortingLayerIndex(name);
}

std::string SortingLayer::IDToName(int id) {
  const auto& all = layers();
  return id >= 0 && static_cast<std::size_t>(id) < all.size() ? all[static_cast<std::size_t>(id)]
                                                              : std::string();
}

int SortingLayer::DrawIndex(std::string_view name) {
  const int id = NameToID(name);
  return id < 0 ? 0 : id;
}

}  // namespace engine
