#include "game/foundation/custom_vector.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
// Shorter vectors count as zero, so no direction is read out of noise.
constexpr float kMinLength = 1e-5f;

engine::Vector2 Normalized(engine::Vector2 v) {
  const float length = v.Length();
  return length > kMinLength ? v / length : engine::Vector2{};
}
}  // namespace

float CustomVector::Angle(engine::Vector2 a, engine::Vector2 b) {
  const engine::Vector2 na = Normalized(a);
  const engine::Vector2 nb = Normalized(b);
  if (na == engine::Vector2{} || nb == engine::Vector2{}) return 0.0f;
  // Rounding can push the dot of near-parallel directions past 1.
  const float cosine = std::clamp(na.Dot(nb), -1.0f, 1.0f);
  const float magnitude = std::acos(cosine) * engine::kRad2Deg;
  const float cross = na.x * nb.y - na.y * nb.x;
  return cross > 0.0f ? -magnitude : magnitude;
}

}  // namespace game
