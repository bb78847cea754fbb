/*
 * Draws every number from one shared generator, so a seed repeats a run only if the calls come in
 * the same order.
 */
#include "platform/engine/Random.h"

#include <random>

namespace {
std::mt19937& engine() {
  static std::mt19937 e(12345u);
  return e;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(engine());
}

float Random::value() { return Range(0.0f, 1.0f); }
