/*
 * Fills the draw entry of a UI element and tests screen points against its rect. Describe copies
 * what the canvas decides (sorting, overlay, camera use) and the drawn colour into the entry, then
 * lets the subclass's DescribeContent add texture and geometry, often through AppendRectQuad.
 * Canvas, group alpha and rect come from per-graphic caches that are refreshed when the hierarchy
 * version changes.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_geometry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas* Graphic::canvas() const { return ancestry_.Get(*gameObject()).nearestEnabledCanvas(); }

RectTransform* Graphic::rectTransform() const { return rect_.Get(transform()); }

Color Graphic::drawnColor() const {
  Color c = color_;
  // Only the copy is scaled, so the stored tint survives: a tint alpha of 0.8 under a group of 0.5
  // draws at 0.4.
  c.a *= ancestry_.Get(*gameObject()).alpha();
  return c;
}

bool Graphic::ContainsScreenPoint(Vector2 screen, Vector3* world) const {
  const Canvas* owner = canvas();
  const RectTransform* rect = rectTransform();
  if (owner == nullptr || rect == nullptr) return false;
  // In screen space, pixels already serve as world coordinates; other canvases need the main
  // camera to convert them.
  Vector3 point{screen, 0.0f};
  if (!owner->isScreenSpace()) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return false;
    point = camera->ScreenToWorldPoint(point);
    // The rect's own z replaces the depth that came from the camera conversion.
    point.z = rect->position().z;
  }
  const Vector3 local = rect->InverseTransformPoint(point);
  if (!rect->rect().Contains(local.xy())) return false;
  if (world != nullptr) *world = point;
  return true;
}

bool Graphic::Describe(DrawEntry& entry) const {
  const Canvas* owner = canvas();
  if (owner == nullptr) return false;
  entry.sortingLayerIndex = owner->sortingLayerIndex();
  entry.sortingOrder = owner->sortingOrder();
  entry.renderQueue = kRenderQueueTransparent;
  entry.overlay = owner->renderMode() == RenderMode::ScreenSpaceOverlay;
  entry.throughCamera = !owner->isScreenSpace();
  // Must precede DescribeContent, because AppendRectQuad reads entry.color.
  entry.color = drawnColor();
  return DescribeContent(entry);
}

void Graphic::AppendRectQuad(DrawEntry& entry, Rect uv) const {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  const auto c = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
  // Reorders the corners to run bottom-left, bottom-right, top-right, top-left, dropping z.
  AppendQuad(entry, {c[0].xy(), c[3].xy(), c[2].xy(), c[1].xy()}, uv, entry.color);
}

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
  t.Field("color", &Graphic::color_, "tint; default white")
      .Field("raycastTarget", &Graphic::raycastTarget_, "the pointer can hit it; default true");
}

}  // namespace engine
