/*
 * Draws a strip of constant width and colour through a list of points, and nothing when there are
 * too few to form a segment.
 */
#include "engine/ui/ui_line_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/draw_geometry.h"

namespace engine {

bool UILineRenderer::DescribeContent(DrawEntry& entry) const {
  if (points_.size() < 2) return false;
  // Built in the rect's space, so the thickness scales with the canvas.
  AppendStrip(entry, points_, {lineThickness_, lineThickness_, entry.color, entry.color, false});
  // Runs after the strip is appended, as it carries the positions already in the entry through the
  // element's transform.
  TransformPositions(entry, *transform());
  return true;
}

void UILineRenderer::Reflect(TypeBuilder<UILineRenderer>& t) {
  t.Base<Graphic>()
      .Field("points", &UILineRenderer::points_, "the points, in the rect's space")
      .Field("lineThickness", &UILineRenderer::lineThickness_, "line width, canvas units; default 2");
}

PIMBLE_REGISTER_COMPONENT(UILineRenderer);

}  // namespace engine
