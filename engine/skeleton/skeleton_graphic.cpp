#include "engine/skeleton/skeleton_graphic.h"

#include "engine/ui/canvas.h"

namespace engine {

PIMBLE_REGISTER_COMPONENT(SkeletonGraphic);

float SkeletonGraphic::pixelsPerUnit() const {
  const Canvas* canvas = Canvas::Of(*gameObject());
  return canvas != nullptr ? canvas->referencePixelsPerUnit() : referencePixelsPerUnit;
}

}  // namespace engine
