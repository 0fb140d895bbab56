/*
 * Layer lookups go to the running engine's project each time; only a generation counter is kept
 * here, so that holders of a cached position can tell when to look it up again.
 */
#include "engine/render/sorting_layer.h"

#include "engine/core/engine.h"
#include "engine/core/project_settings.h"
#include "engine/core/static_state.h"

namespace engine {
namespace {
// Starts at 1, leaving 0 free to mean not looked up yet.
std::uint64_t g_listGeneration = 1;
// Statics are reset whenever an engine starts or ends: the layer list may
// change then.
[[maybe_unused]] const bool kCountsEngineStarts = [] {
  static_detail::RegisterReset([] { ++g_listGeneration; });
  return true;
}();
}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return Engine::current().project().sortingLayers(); }

int SortingLayer::NameToID(std::string_view name) {
  return Engine::current().project().SortingLayerIndex(name);
}

std::string SortingLayer::IDToName(int id) {
  const auto& all = layers();
  // The sign is tested before the cast, which would turn -1 into a huge index. With three layers,
  // ids 0 to 2 give names; -1 and 3 give "".
  return id >= 0 && static_cast<std::size_t>(id) < all.size() ? all[static_cast<std::size_t>(id)]
                                                              : std::string();
}

std::uint64_t SortingLayer::listGeneration() { return g_listGeneration; }

}  // namespace engine
