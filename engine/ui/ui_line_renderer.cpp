#include "engine/ui/ui_line_renderer.h"

namespace engine {

void UILineRenderer::Reflect(TypeBuilder<UILineRenderer>& t) {
  t.Base<Graphic>()
      .Field("points", &UILineRenderer::points_, "the points, in the rect's space")
      .Field("lineThickness", &UILineRenderer::lineThickness_, "line width, canvas units; default 2");
}

PIMBLE_REGISTER_COMPONENT(UILineRenderer);

}  // namespace engine
