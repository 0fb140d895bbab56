#pragma once

// SkeletonGraphic: a skeleton shown on a UI canvas. Its transform is in
// canvas units; one skeleton unit is the reference pixels per unit of the
// canvas it is under (the nearest enabled one), or its own
// `referencePixelsPerUnit` when it is under none. Its own colour tints the
// whole graphic on top of the skeleton colour (fades use it).

#include "engine/skeleton/skeleton_component.h"
#include "engine/ui/ui_ancestry.h"

namespace engine {

class SkeletonGraphic : public SkeletonComponent {
 public:
  float referencePixelsPerUnit = 100.0f;  ///< canvas units per skeleton unit when under no canvas
  Color color;                            ///< the graphic's tint (white)

  /// Canvas units per skeleton unit: the canvas's value, else the own one.
  float pixelsPerUnit() const;

  float unitsToTransform() const override { return pixelsPerUnit(); }
  Color drawTint() const override { return color; }
  /// Quads sort with the canvas the graphic is under.
  void DescribeParts(DrawEntryPool& out) const override;

  static void Reflect(TypeBuilder<SkeletonGraphic>& t) {
    t.Base<SkeletonComponent>()
        .Field("referencePixelsPerUnit", &SkeletonGraphic::referencePixelsPerUnit,
               "canvas units per skeleton unit when under no canvas")
        .Field("color", &SkeletonGraphic::color, "tint of the whole graphic");
  }

 private:
  /// The nearest enabled canvas at or above it; null under none.
  Canvas* canvas() const { return ancestry_.Get(*gameObject()).nearestEnabledCanvas(); }

  mutable CachedUiAncestry ancestry_;  // drawn every frame: no walk up the tree
};

}  // namespace engine
