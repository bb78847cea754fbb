#pragma once
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

// Checked float-to-whole conversions and int sums for money, experience and counters: a value
// beyond the int range saturates instead of wrapping, and a non-finite one converts to nothing.
namespace WholeNumbers {

// Far outside the int range yet exact in a double, so that sums of an int and it cannot overflow.
inline constexpr double kBound = 0x1p62;

// Rounded to the nearest whole number, halves to even.
inline std::optional<long long> Rounded(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<long long>(std::nearbyint(std::clamp(value, -kBound, kBound)));
}

// Cut toward zero.
inline std::optional<long long> Truncated(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<long long>(std::trunc(std::clamp(value, -kBound, kBound)));
}

// `a` + `b`, held to the int range.
inline int SaturatedAdd(int a, long long b) {
  const long long sum = static_cast<long long>(a) + std::clamp(b, -static_cast<long long>(kBound), static_cast<long long>(kBound));
  return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace WholeNumbers
