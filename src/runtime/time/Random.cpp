/*
 * Turns the seeded engine's output into ranged numbers; an empty range draws nothing.
 */
#include "runtime/time/Random.h"

namespace rt {

double Random::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

int Random::between(int lo, int hi) {
  if (hi < lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

}  // namespace rt
