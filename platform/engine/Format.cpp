#include "platform/engine/Format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Format {

std::string Float(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0f) return "0";
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general);
  if (ec != std::errc()) return std::to_string(value);
  std::string s(buf, end);
  // Large whole values come back in exponent form; show them as plain digits.
  if (s.find('e') != std::string::npos && std::abs(value) >= 1.0f && std::abs(value) < 1e15f &&
      std::trunc(value) == value) {
    auto [e2, ec2] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec2 == std::errc()) s.assign(buf, e2);
  }
  return s;
}

std::string F0(float value) {
  const double r = std::round(static_cast<double>(value));  // halves away from zero
  if (r == 0.0) return "0";
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, 0);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(static_cast<long long>(r));
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

int RoundToIntHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace Format
