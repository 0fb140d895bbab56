#pragma once

// Tween shortcuts for sprites: colour and alpha of a SpriteRenderer. Each
// targets the renderer (kill with engine::tween::Kill(renderer)) and gives
// an empty handle for a null renderer.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::tween {

namespace detail {
/// A tween of one property of `target`, read and written through a Ref so
/// that a destroyed target is never touched.
template <typename T, typename O, typename Get, typename Set>
Tween OnTarget(O* target, Get get, Set set, T to, float duration) {
  if (target == nullptr) return {};
  const Ref<O> ref{target};
  return To<T>(
      target, [ref, get] { return ref ? get(*ref) : T{}; },
      [ref, set](T v) {
        if (ref) set(*ref, v);
      },
      to, duration);
}
}  // namespace detail

/// Colour to `to`.
Tween ColorTo(SpriteRenderer* renderer, engine::Color to, float duration);
/// Alpha to `to`, colour channels left alone.
Tween Fade(SpriteRenderer* renderer, float to, float duration);

}  // namespace engine::tween
