#include "platform/engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/engine/Log.h"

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

std::string DateTime(std::chrono::sys_seconds moment) {
  using namespace std::chrono;
  const auto day = floor<days>(moment);
  const year_month_day date{day};
  const hh_mm_ss clock{moment - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return buf;
}

std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  // Exactly "MM/dd/yyyy HH:mm:ss": fixed widths, fixed separators, digits elsewhere.
  constexpr std::string_view kForm = "00/00/0000 00:00:00";
  bool shaped = text.size() == kForm.size();
  for (std::size_t i = 0; shaped && i < kForm.size(); ++i)
    shaped = kForm[i] == '0' ? (text[i] >= '0' && text[i] <= '9') : text[i] == kForm[i];
  auto number = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  if (shaped) {
    const year_month_day date{year{number(6, 4)}, month{static_cast<unsigned>(number(0, 2))},
                              std::chrono::day{static_cast<unsigned>(number(3, 2))}};
    const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    if (date.ok() && h < 24 && m < 60 && s < 60)
      return sys_days{date} + hours{h} + minutes{m} + seconds{s};
  }
  Log::Warning("Date-time text \"" + std::string(text) + "\" is not MM/dd/yyyy HH:mm:ss; counted as missing");
  return std::nullopt;
}

}  // namespace Format
