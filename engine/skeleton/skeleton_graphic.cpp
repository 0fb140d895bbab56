#include "engine/skeleton/skeleton_graphic.h"

#include "engine/ui/canvas.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(SkeletonGraphic);

float SkeletonGraphic::pixelsPerUnit() const {
  const Canvas* canvas = Canvas::Of(*gameObject());
  return canvas != nullptr ? canvas->referencePixelsPerUnit() : referencePixelsPerUnit;
}

void SkeletonGraphic::DescribeParts(std::vector<DrawEntry>& out) const {
  const std::size_t first = out.size();
  SkeletonComponent::DescribeParts(out);
  // Under a canvas the quads sort with the canvas, like every UI graphic.
  const Canvas* canvas = Canvas::Of(*gameObject());
  if (canvas == nullptr) return;
  for (std::size_t i = first; i < out.size(); ++i) {
    out[i].sortingLayerName = canvas->sortingLayerName();
    out[i].sortingLayerIndex = canvas->sortingLayerIndex();
    out[i].sortingOrder = canvas->sortingOrder();
    out[i].overlay = canvas->renderMode() == RenderMode::ScreenSpaceOverlay;
    out[i].throughCamera = !canvas->isScreenSpace();
  }
}

}  // namespace engine
