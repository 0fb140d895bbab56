#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>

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
  if (version == sourcesVersion_) return;
  sources_.clear();
  for (GameObject* object : ObjectsInSceneOrder()) {
    for (const auto& owned : object->components()) {
      if (const auto* drawable = dynamic_cast<const IDrawable*>(owned.get())) {
        sources_.push_back({owned.get(), object, drawable, nullptr});
      } else if (const auto* parts = dynamic_cast<const IDrawableParts*>(owned.get())) {
        sources_.push_back({owned.get(), object, nullptr, parts});
      }
    }
  }
  sourcesVersion_ = version;
}

void RenderSystem::Rebuild() {
  FindSources();
  drawList_.clear();
  std::size_t index = 0;
  for (const Source& source : sources_) {
    if (!source.component->isActiveAndEnabled()) continue;
    const std::size_t first = drawList_.size();
    if (source.drawable != nullptr) {
      DrawEntry entry;
      if (source.drawable->Describe(entry)) drawList_.push_back(std::move(entry));
    } else {
      source.parts->DescribeParts(drawList_);
    }
    for (std::size_t i = first; i < drawList_.size(); ++i) {
      drawList_[i].renderer = source.component;
      drawList_[i].object = source.object;
      drawList_[i].sceneIndex = index++;
    }
  }
  std::stable_sort(drawList_.begin(), drawList_.end(), [](const DrawEntry& a, const DrawEntry& b) {
    return std::tie(a.overlay, a.sortingLayerIndex, a.sortingOrder, a.renderQueue) <
           std::tie(b.overlay, b.sortingLayerIndex, b.sortingOrder, b.renderQueue);
  });
  ProjectThroughCamera(drawList_, Camera::main());
}

}  // namespace engine
