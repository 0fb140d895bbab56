#include "engine/render/render_system.h"

#include <algorithm>
#include <tuple>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/scene_order.h"

namespace engine {

static const SubsystemRegistration<RenderSystem> kRegistration{100};

RenderSystem* RenderSystem::Current() { return Engine::current().Get<RenderSystem>(); }

void RenderSystem::Rebuild() {
  drawList_.clear();
  std::size_t index = 0;
  for (GameObject* object : ActiveObjectsInSceneOrder()) {
    for (const auto& owned : object->components()) {
      const auto* drawable = dynamic_cast<const IDrawable*>(owned.get());
      if (drawable == nullptr || !owned->isActiveAndEnabled()) continue;
      DrawEntry entry;
      if (!drawable->Describe(entry)) continue;
      entry.renderer = owned.get();
      entry.object = object;
      entry.sceneIndex = index++;
      drawList_.push_back(std::move(entry));
    }
  }
  std::stable_sort(drawList_.begin(), drawList_.end(), [](const DrawEntry& a, const DrawEntry& b) {
    return std::tie(a.overlay, a.sortingLayerIndex, a.sortingOrder, a.renderQueue) <
           std::tie(b.overlay, b.sortingLayerIndex, b.sortingOrder, b.renderQueue);
  });
}

}  // namespace engine
