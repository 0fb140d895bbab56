/*
 * Each frame the cached list of drawing components is walked in scene order, each enabled one
 * describes its entries into a pool, and small keys are sorted to move those entries into the draw
 * list. Projection through the main camera comes last. An entry's sceneIndex is both its final
 * tie-breaker and its slot in the pool, which links the describing and sorting steps.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/component_cast.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/draw_geometry.h"
#include "engine/render/scene_order.h"

namespace engine {

static const SubsystemRegistration<RenderSystem> kRegistration{100};

RenderSystem* RenderSystem::Current() { return Engine::current().Get<RenderSystem>(); }

void RenderSystem::FindSources() {
  const std::uint64_t version = Engine::current().world().hierarchyVersion();
  // Sources hold raw pointers, so they are good only while the hierarchy version stays the same.
  if (version == sourcesVersion_) return;
  sources_.clear();
  for (GameObject* object : ObjectsInSceneOrder()) {
    for (const auto& owned : object->components()) {
      // A component that offers both interfaces is taken as a single drawable only.
      if (const IDrawable* drawable = ComponentCast<IDrawable>(*owned)) {
        sources_.push_back({owned.get(), object, drawable, nullptr});
      } else if (const IDrawableParts* parts = ComponentCast<IDrawableParts>(*owned)) {
        sources_.push_back({owned.get(), object, nullptr, parts});
      }
    }
  }
  sourcesVersion_ = version;
}

void RenderSystem::Rebuild() {
  FindSources();
  described_.Clear();
  for (const Source& source : sources_) {
    // Enabling or disabling is checked every frame because the cached list holds inactive
    // components too.
    if (!source.component->isActiveAndEnabled()) continue;
    const std::size_t first = described_.size();
    if (source.drawable != nullptr) {
      // The entry is added before it is known whether anything is drawn, and taken off again if
      // not.
      if (!source.drawable->Describe(described_.Add())) described_.DropLast();
    } else {
      source.parts->DescribeParts(described_);
    }
    // Covers whatever this source added: nothing after a drop, one entry for a drawable, any
    // number for parts. The index must equal the slot, since SortIntoDrawList looks entries up by
    // it.
    for (std::size_t i = first; i < described_.size(); ++i) {
      described_[i].renderer = source.component;
      described_[i].object = source.object;
      described_[i].sceneIndex = i;
    }
  }
  SortIntoDrawList();
  ProjectThroughCamera(drawList_, Camera::main());
}

void RenderSystem::SortIntoDrawList() {
  // Scene order breaks every tie, so a plain sort of the small keys gives
  // the stable order of the entries themselves.
  sortKeys_.clear();
  for (std::size_t i = 0; i < described_.size(); ++i) {
    const DrawEntry& e = described_[i];
    sortKeys_.push_back({e.overlay, e.sortingLayerIndex, e.sortingOrder, e.renderQueue, e.sceneIndex});
  }
  // False sorts before true, so world items precede overlays. With equal layers and queues,
  // sorting orders 2, 0, 0 in slots 0, 1, 2 draw as slots 1, 2, 0.
  std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& a, const SortKey& b) {
    return std::tie(a.overlay, a.sortingLayerIndex, a.sortingOrder, a.renderQueue, a.sceneIndex) <
           std::tie(b.overlay, b.sortingLayerIndex, b.sortingOrder, b.renderQueue, b.sceneIndex);
  });
  // Swapping hands last frame's buffers back to the pool for the next one.
  drawList_.resize(sortKeys_.size());
  for (std::size_t k = 0; k < sortKeys_.size(); ++k)
    std::swap(drawList_[k], described_[sortKeys_[k].sceneIndex]);
}

}  // namespace engine
