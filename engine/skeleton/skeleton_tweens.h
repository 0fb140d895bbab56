#pragma once

// Tweens of a skeleton's colour (fades of whole skeletons). The component
// is the tween's target: kill by target finds the tween through it, and
// the setter stops once the component is destroyed.

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/tween/tween.h"

namespace engine::tween {

/// The skeleton colour to `to` over `duration` seconds.
inline Tween SkeletonColor(SkeletonComponent* s, Color to, float duration) {
  return To<Color>(
      s, [s] { return s->skeletonColor(); }, [s](Color c) { s->set_skeletonColor(c); }, to, duration);
}

/// The skeleton colour's alpha to `to` over `duration` seconds.
inline Tween FadeSkeleton(SkeletonComponent* s, float to, float duration) {
  return To<float>(
      s, [s] { return s->skeletonColor().a; },
      [s](float a) {
        Color c = s->skeletonColor();
        c.a = a;
        s->set_skeletonColor(c);
      },
      to, duration);
}

}  // namespace engine::tween
