#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The length between two date-times, to the microsecond; negative when the second is later.
struct TimeSpan {
  std::int64_t micros = 0;

  // The components below a whole hour and a whole minute (0..59), each truncated toward zero,
  // so a negative span gives negative components.
  int Minutes() const;
  int Seconds() const;
  double TotalSeconds() const { return static_cast<double>(micros) / 1e6; }
};

// A local date-time (no zone), to the microsecond, counted from 0001-01-01 00:00:00.
struct DateTime {
  std::int64_t micros = 0;

  static DateTime MinValue() { return {}; }
  // Throws std::invalid_argument for a date or time outside the calendar (year 1..9999).
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                            int microsecond = 0);

  DateTime AddSeconds(double seconds) const;
  // The same moment without the fraction of a second.
  DateTime WholeSeconds() const;

  // The one text form of every stored date-time, whatever the device's language:
  // "MM/dd/yyyy HH:mm:ss". Fractions of a second are dropped.
  std::string ToString() const;
  // Exactly that form, with a real calendar date; anything else gives nothing.
  static std::optional<DateTime> Parse(std::string_view text);

  auto operator<=>(const DateTime&) const = default;
};

inline TimeSpan operator-(DateTime a, DateTime b) { return {a.micros - b.micros}; }
