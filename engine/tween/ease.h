#pragma once

// Easing curves: how a tween's progress in time maps onto progress in
// value. Every curve starts at 0 and ends at 1, except a flash with an even
// number of flashes, which ends back at 0.

#include <optional>

namespace engine::tween {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InBounce,
  OutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

/// The curve of a tween that names none: out-quadratic (fast start, gentle
/// arrival).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Overshoot of the back curves when none is given.
inline constexpr float kDefaultBackOvershoot = 1.70158f;

/// Eased progress at linear progress `t` (clamped to [0, 1]). `param` is the
/// overshoot of the back curves (default 1.70158) and the number of flashes
/// of the flash curves (default 1; rounded, at least 1; an even count ends
/// at the start value); other curves ignore it.
float Evaluate(Ease ease, float t, std::optional<float> param = std::nullopt);

}  // namespace engine::tween
