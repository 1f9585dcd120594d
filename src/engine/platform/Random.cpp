/*
 * Draws every number from one 64-bit engine, so the seed and the order of calls determine the
 * results.
 */
#include "engine/platform/Random.h"

namespace engine {

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Rejection sampling keeps the draw unbiased and identical on every standard library.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // For span 10 the limit ends in 610 and UINT64_MAX in 615; redrawing those last six values
  // leaves each remainder equally likely.
  const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
double Random::Value() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

float Random::RangeF(float min, float max) {
  return min + static_cast<float>(Value()) * (max - min);
}

}  // namespace engine
