#pragma once

// BlindEffect: a full-screen sprite faded in or out between two parts of a
// storyboard.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class BlindEffect : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> p_image;  ///< the sprite covering the screen

  /// Fades the sprite to opaque over `fadeTime` seconds, then runs
  /// `callback`; without a sprite nothing happens, not even the callback.
  void FadeIn(float fadeTime, std::function<void()> callback);
  /// The same towards transparent.
  void FadeOut(float fadeTime, std::function<void()> callback);

  static void Reflect(engine::TypeBuilder<BlindEffect>& t) {
    t.Field("p_image", &BlindEffect::p_image, "the sprite covering the screen");
  }

 private:
  void FadeTo(float alpha, float fadeTime, std::function<void()> callback);
};

}  // namespace game
