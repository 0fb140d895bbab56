/*
 * Computes single steps between two points without keeping any state, so a mover calls in again
 * each frame with its current position.
 */
#include "game/minigames/kit/vector_steps.h"

#include <algorithm>
#include <cmath>

namespace game::VectorSteps {

namespace {
constexpr float kTiny = 1e-6f;

float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  const engine::Vector3 delta = to - from;
  const float distance = delta.Length();
  // Returning the target itself avoids overshoot and a division by a near-zero distance. For a
  // distance of 10 and a step of 4, the line below adds 0.4 of delta.
  if (distance <= maxStep || distance < kTiny) return to;
  return from + delta * (maxStep / distance);
}

engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float lengthA = a.Length();
  const float lengthB = b.Length();
  if (lengthA < kTiny || lengthB < kTiny) return engine::Vector3::Lerp(a, b, t);
  const engine::Vector3 da = a / lengthA;
  const engine::Vector3 db = b / lengthB;
  // Rounding can push the dot product slightly past 1, where acos gives NaN.
  const float cosine = std::clamp(Dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = lengthA + (lengthB - lengthA) * t;
  const float sine = std::sin(angle);
  // A sine near zero means parallel or opposite directions, and the general formula below would
  // divide by it; the cosine's sign tells the two apart.
  if (sine < kTiny) {
    if (cosine > 0.0f) return engine::Vector3::Lerp(a, b, t);
    // Opposite: any perpendicular is as good; the one in the plane keeps 2D moves in the plane.
    engine::Vector3 side{-da.y, da.x, 0.0f};
    if (side.Length() < kTiny) side = {0.0f, 0.0f, 1.0f};
    side = side / side.Length();
    const float turn = angle * t;
    return (da * std::cos(turn) + side * std::sin(turn)) * length;
  }
  const engine::Vector3 direction =
      da * (std::sin((1.0f - t) * angle) / sine) + db * (std::sin(t * angle) / sine);
  return direction * length;
}

}  // namespace game::VectorSteps
