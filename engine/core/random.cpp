#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the span without modulo bias
  // worth caring about at the spans the game uses.
  const std::uint64_t r = (static_cast<std::uint64_t>(gen_()) * span) >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>(r));
}

float RandomSource::Range(float min, float max) { return min + (max - min) * value(); }

float RandomSource::value() {
  return static_cast<float>(static_cast<double>(gen_()) / 4294967295.0);
}

namespace Random {
int Range(int min, int max) { return Engine::current().random().Range(min, max); }
float Range(float min, float max) { return Engine::current().random().Range(min, max); }
float value() { return Engine::current().random().value(); }
void InitState(std::uint32_t seed) { Engine::current().random().Seed(seed); }
}  // namespace Random

}  // namespace engine
