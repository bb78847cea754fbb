#pragma once
#include <cstdint>

// Seedable game random numbers.
class Random {
public:
  static void InitState(std::uint32_t seed);
  // Uniform integer in [min, max); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform float in [min, max].
  static float Range(float min, float max);
  static float value();
};
