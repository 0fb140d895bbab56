#pragma once

// SkeletonGraphic: a skeleton shown on a UI canvas. Its transform is in
// canvas pixels; one skeleton unit is `referencePixelsPerUnit` pixels (the
// canvas's setting, kept here until UI canvases carry it). Its own colour
// tints the whole graphic on top of the skeleton colour (fades use it).

#include "engine/skeleton/skeleton_component.h"

namespace engine {

class SkeletonGraphic : public SkeletonComponent {
 public:
  float referencePixelsPerUnit = 100.0f;  ///< canvas pixels per skeleton unit
  Color color;                            ///< the graphic's tint (white)

  float unitsToTransform() const override { return referencePixelsPerUnit; }
  Color drawTint() const override { return color; }

  static void Reflect(TypeBuilder<SkeletonGraphic>& t) {
    t.Base<SkeletonComponent>()
        .Field("referencePixelsPerUnit", &SkeletonGraphic::referencePixelsPerUnit,
               "canvas pixels per skeleton unit")
        .Field("color", &SkeletonGraphic::color, "tint of the whole graphic");
  }
};

}  // namespace engine
