/*
 * Fits a skeleton to a UI canvas: SkeletonComponent supplies the draw entries, which are then
 * rewritten with the canvas's layer, order and camera mode.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/render/draw_entry_pool.h"
#include "engine/ui/canvas.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(SkeletonGraphic);

float SkeletonGraphic::pixelsPerUnit() const {
  const Canvas* under = canvas();
  return under != nullptr ? under->referencePixelsPerUnit() : referencePixelsPerUnit;
}

void SkeletonGraphic::DescribeParts(DrawEntryPool& out) const {
  // Entries before this index were in the pool already and stay untouched; under no canvas the new
  // ones keep the base class's sorting.
  const std::size_t first = out.size();
  SkeletonComponent::DescribeParts(out);
  // Under a canvas the quads sort with the canvas, like every UI graphic.
  const Canvas* under = canvas();
  if (under == nullptr) return;
  const int layer = under->sortingLayerIndex();
  for (std::size_t i = first; i < out.size(); ++i) {
    out[i].sortingLayerIndex = layer;
    out[i].sortingOrder = under->sortingOrder();
    out[i].overlay = under->renderMode() == RenderMode::ScreenSpaceOverlay;
    out[i].throughCamera = !under->isScreenSpace();
  }
}

}  // namespace engine
