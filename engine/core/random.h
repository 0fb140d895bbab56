#pragma once

// Seedable random numbers. Integer ranges exclude their maximum, float
// ranges include both ends. The mapping from the generator's output is our
// own, so a seed gives the same draws with every standard library.

#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed = 0) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  /// Uniform in [min, max); min when max <= min.
  int Range(int min, int max);
  /// Uniform in [min, max].
  float Range(float min, float max);
  /// Uniform in [0, 1].
  float value();

 private:
  std::mt19937 gen_;
};

/// The running engine's source.
namespace Random {
int Range(int min, int max);
float Range(float min, float max);
float value();
void InitState(std::uint32_t seed);
}  // namespace Random

}  // namespace engine
