/*
 * Answers sorting-layer ids through an injected resolver and remembers those of a fixed set of
 * names. The resolver and the remembered ids share one cache, so replacing the first must also
 * clear the second.
 */
#include "game/foundation/tag_layer_data.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace game {
namespace {

constexpr std::array<std::string_view, 7> kKeptSortingLayers{
    CTagLayerData::SORTING_LAYER_DEFAULT,     CTagLayerData::SORTING_LAYER_UI,
    CTagLayerData::SORTING_LAYER_BG,          CTagLayerData::SORTING_LAYER_ITEM,
    CTagLayerData::SORTING_LAYER_ITEM2,       CTagLayerData::SORTING_LAYER_PIECE_IDLE,
    CTagLayerData::SORTING_LAYER_PIECE_PICKUP};

struct SortingLayerCache {
  CTagLayerData::SortingLayerResolver resolver;
  // Slot i belongs to kKeptSortingLayers[i]; an empty slot means not looked up yet, which a plain
  // 0 could not express.
  std::array<std::optional<int>, kKeptSortingLayers.size()> ids;
};

// Built on first use, so no other static's initialisation order matters.
SortingLayerCache& Cache() {
  static SortingLayerCache cache;
  return cache;
}

int Resolve(std::string_view name) {
  const auto& resolver = Cache().resolver;
  return resolver ? resolver(name) : 0;
}

}  // namespace

void CTagLayerData::SetSortingLayerResolver(SortingLayerResolver resolver) {
  auto& cache = Cache();
  cache.resolver = std::move(resolver);
  cache.ids.fill(std::nullopt);
}

int CTagLayerData::SortingLayerId(std::string_view name) {
  for (std::size_t i = 0; i < kKeptSortingLayers.size(); ++i) {
    if (kKeptSortingLayers[i] != name) continue;
    auto& kept = Cache().ids[i];
    // Without a resolver the default 0 is kept too, until SetSortingLayerResolver empties the
    // slots.
    if (!kept) kept = Resolve(name);
    return *kept;
  }
  return Resolve(name);
}

}  // namespace game
