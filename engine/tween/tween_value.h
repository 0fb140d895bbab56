#pragma once

// The value types a tween can animate and what a tween needs of each:
// interpolation, offsetting (relative tweens) and distance (speed-based
// tweens).

#include <cmath>
#include <concepts>

#include "engine/core/math.h"

namespace engine::tween {

template <typename T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
  static double Distance(float a, float b) { return std::fabs(static_cast<double>(b) - a); }
};

template <>
struct TweenValue<Vector2> {
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static double Distance(Vector2 a, Vector2 b) { return Vector2::Distance(a, b); }
};

template <>
struct TweenValue<Vector3> {
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, t); }
  static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
  static double Distance(Vector3 a, Vector3 b) { return Vector3::Distance(a, b); }
};

template <>
struct TweenValue<Color> {
  static Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static double Distance(Color a, Color b) {
    const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b, da = b.a - a.a;
    return std::sqrt(dr * dr + dg * dg + db * db + da * da);
  }
};

/// Whether tweens can animate values of type T.
template <typename T>
concept Tweenable = requires(T a, T b, float t) {
  { TweenValue<T>::Lerp(a, b, t) } -> std::same_as<T>;
};

}  // namespace engine::tween
