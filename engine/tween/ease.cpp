/*
 * Turns a tween's progress into the eased fraction of the way to its end value. Evaluate settles
 * both ends itself and hands only times strictly between 0 and 1 to Curve, whose helpers therefore
 * do no clamping. The optional parameter is the overshoot for the Back curves and the number of
 * flashes for the flash kinds; the others ignore it. Back and Elastic results can leave the 0 to 1
 * range.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::tween {
namespace {

float InQuad(float t) { return t * t; }
float OutQuad(float t) { return t * (2.0f - t); }
// Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float InOutQuad(float t) {
  const float u = -2.0f * t + 2.0f;
  return t < 0.5f ? 2.0f * t * t : 1.0f - u * u / 2.0f;
}

// Four arcs of one parabola, each moved to its own centre and lifted so that it touches 1 at its
// edges. As 2.75 squared is 7.5625, the first reaches 1 at t = 1 / 2.75; the second dips to 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// A flash runs the time in `flashes` equal segments, going to the end value
// and back in turn; each segment follows the flash kind's own curve.
float FlashCurve(Ease ease, float t, std::optional<float> param) {
  // Rounded to a whole count of at least one: 2.5 gives 3, and 0 or less gives 1.
  const int flashes = std::max(1, static_cast<int>(std::lround(param.value_or(1.0f))));
  const float scaled = t * static_cast<float>(flashes);
  // The cap covers a t just under 1 whose product rounds up to `flashes`. With 3 flashes, t = 0.4
  // scales to 1.2: segment 1, f = 0.2, and a plain Flash returns 0.8 on its way back.
  const int segment = std::min(flashes - 1, static_cast<int>(scaled));
  const float f = scaled - static_cast<float>(segment);
  float v = f;
  if (ease == Ease::InFlash) v = InQuad(f);
  if (ease == Ease::OutFlash) v = OutQuad(f);
  if (ease == Ease::InOutFlash) v = InOutQuad(f);
  return segment % 2 == 0 ? v : 1.0f - v;
}

float Curve(Ease ease, float t, std::optional<float> param) {
  const float s = param.value_or(kDefaultBackOvershoot);
  constexpr float c4 = 2.0f * kPi / 3.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return OutQuad(t);
    case Ease::InOutQuad:
      return InOutQuad(t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InBack:
      return (s + 1.0f) * t * t * t - s * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      const float u = 2.0f * t;
      if (t < 0.5f) return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
      const float w = u - 2.0f;
      return (w * w * ((s2 + 1.0f) * w + s2) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * c4);
    case Ease::OutElastic:
      // Just before t = 1 this is about 1.0005, not 1, which is one reason Evaluate fixes the
      // ends.
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * c4) + 1.0f;
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return FlashCurve(ease, t, param);
  }
  return t;
}

bool IsFlash(Ease ease) {
  return ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash || ease == Ease::InOutFlash;
}

}  // namespace

float Evaluate(Ease ease, float t, std::optional<float> param) {
  // The ends are exact so that a finished tween sits exactly on its value.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) {
    if (!IsFlash(ease)) return 1.0f;
    // Must round as FlashCurve does, or the last step would jump: 3 flashes finish on the end
    // value, 2 finish back at the start.
    const long flashes = std::max(1L, std::lround(param.value_or(1.0f)));
    return flashes % 2 == 1 ? 1.0f : 0.0f;
  }
  return Curve(ease, t, param);
}

}  // namespace engine::tween
