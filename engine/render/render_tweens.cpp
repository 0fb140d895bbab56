/*
 * Both shortcuts pass a getter and a setter to detail::OnTarget, which handles null and destroyed
 * targets, so the lambdas can take plain references.
 */
#include "engine/render/render_tweens.h"

#include "engine/render/sprite_renderer.h"

namespace engine::tween {

Tween ColorTo(SpriteRenderer* renderer, engine::Color to, float duration) {
  return detail::OnTarget<engine::Color>(
      renderer, [](const SpriteRenderer& r) { return r.color(); },
      [](SpriteRenderer& r, engine::Color c) { r.set_color(c); }, to, duration);
}

Tween Fade(SpriteRenderer* renderer, float to, float duration) {
  return detail::OnTarget<float>(
      renderer, [](const SpriteRenderer& r) { return r.color().a; },
      [](SpriteRenderer& r, float a) {
        // The colour is read afresh at each step, so red, green and blue changes made during the
        // fade survive.
        engine::Color c = r.color();
        c.a = a;
        r.set_color(c);
      },
      to, duration);
}

}  // namespace engine::tween
