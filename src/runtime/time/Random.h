#pragma once

#include <cstdint>
#include <random>

namespace rt {

// The one source of random numbers, seeded once so a scripted run repeats exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // Uniform in [0, 1).
  double next();
  // Uniform whole number in [lo, hi].
  int between(int lo, int hi);

 private:
  std::mt19937_64 engine_;
};

}  // namespace rt
