/*
 * Builds UI tweens by giving detail::OnTarget a getter for the current value, a setter, the end
 * value and the duration. The setters go through the components' own methods, so a moved rect is
 * laid out again along with the rects below it. Tweens of a single channel or axis read the other
 * parts back on each write.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/render/render_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

Tween ColorTo(Graphic* graphic, engine::Color to, float duration) {
  return detail::OnTarget<engine::Color>(
      graphic, [](const Graphic& g) { return g.color(); },
      [](Graphic& g, engine::Color c) { g.set_color(c); }, to, duration);
}

Tween Fade(Graphic* graphic, float to, float duration) {
  // Works on the graphic's own tint alpha, not on the drawn alpha that includes the groups above.
  return detail::OnTarget<float>(
      graphic, [](const Graphic& g) { return g.color().a; },
      [](Graphic& g, float a) {
        // Taking the present colour keeps red, green and blue as they are at that moment, even if
        // something else changes them meanwhile.
        engine::Color c = g.color();
        c.a = a;
        g.set_color(c);
      },
      to, duration);
}

Tween Fade(CanvasGroup* group, float to, float duration) {
  return detail::OnTarget<float>(
      group, [](const CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float a) { g.set_alpha(a); },
      to, duration);
}

Tween AnchorPos(RectTransform* rect, Vector2 to, float duration) {
  return detail::OnTarget<Vector2>(
      rect, [](const RectTransform& r) { return r.anchoredPosition(); },
      [](RectTransform& r, Vector2 v) { r.set_anchoredPosition(v); }, to, duration);
}

Tween AnchorPosX(RectTransform* rect, float to, float duration) {
  return detail::OnTarget<float>(
      rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
      [](RectTransform& r, float x) {
        // The y is read at each write, so an AnchorPosY tween can run on the same rect at the same
        // time.
        r.set_anchoredPosition({x, r.anchoredPosition().y});
      },
      to, duration);
}

Tween AnchorPosY(RectTransform* rect, float to, float duration) {
  return detail::OnTarget<float>(
      rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
      [](RectTransform& r, float y) {
        r.set_anchoredPosition({r.anchoredPosition().x, y});
      },
      to, duration);
}

}  // namespace engine::tween
