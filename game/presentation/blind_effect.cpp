/*
 * Tweens the alpha of one sprite to 1 or 0; both public fades go through FadeTo, which reads and
 * writes the colour through two lambdas and leaves red, green and blue as they are.
 */
#include "game/presentation/blind_effect.h"

#include <utility>

#include "engine/tween/tween.h"

namespace game {

PIMBLE_REGISTER_COMPONENT(BlindEffect);

void BlindEffect::FadeIn(float fadeTime, std::function<void()> callback) {
  FadeTo(1.0f, fadeTime, std::move(callback));
}

void BlindEffect::FadeOut(float fadeTime, std::function<void()> callback) {
  FadeTo(0.0f, fadeTime, std::move(callback));
}

void BlindEffect::FadeTo(float alpha, float fadeTime, std::function<void()> callback) {
  if (!p_image) return;
  engine::Ref<engine::SpriteRenderer> image = p_image;
  // The lambdas hold their own Ref, not this component, and test it on each call, so a missing
  // sprite reads as 0 and is not written.
  engine::tween::To<float>(
      image.get(), [image] { return image ? image->color().a : 0.0f; },
      [image](float a) {
        if (!image) return;
        engine::Color c = image->color();
        c.a = a;
        image->set_color(c);
      },
      alpha, fadeTime)
      .OnComplete([callback = std::move(callback)] {
        if (callback) callback();
      });
}

}  // namespace game
