// The shared uniform random generator. One process-wide instance (`Random::Shared()`), seedable so
// that a run can be replayed; separate instances can be made for tools and simulations.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed5eedULL) { Seed(seed); }

  static Random& Shared();

  void Seed(std::uint64_t seed);
  // Uniform integer in [min, max); returns min when max <= min.
  int Range(int min, int max);
  // Uniform float in [min, max].
  float RangeF(float min, float max);
  // Uniform double in [0, 1).
  double Value();

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
