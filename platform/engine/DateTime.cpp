#include "platform/engine/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int y, int m, int d) {
  std::int64_t days = 0;
  const std::int64_t years = y - 1;
  days += years * 365 + years / 4 - years / 100 + years / 400;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  return days + (d - 1);
}

struct Civil {
  int year, month, day, hour, minute, second;
};

Civil CivilFrom(std::int64_t micros) {
  std::int64_t days = micros / kMicrosPerDay;
  std::int64_t rest = micros % kMicrosPerDay / kMicrosPerSecond;
  // 400 years are 146097 days; then walk the remaining years and months.
  int year = 1 + static_cast<int>(days / 146097) * 400;
  days %= 146097;
  while (days >= (Leap(year) ? 366 : 365)) days -= Leap(year++) ? 366 : 365;
  int month = 1;
  while (days >= DaysInMonth(year, month)) days -= DaysInMonth(year, month++);
  return {year, month, static_cast<int>(days) + 1, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
          static_cast<int>(rest % 60)};
}

// Exactly `n` ASCII digits at `at`.
bool Digits(std::string_view text, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    out = out * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

int TimeSpan::Minutes() const { return static_cast<int>(micros / (60 * kMicrosPerSecond) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(micros / kMicrosPerSecond % 60); }

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int microsecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
      microsecond >= kMicrosPerSecond)
    throw std::invalid_argument("date-time outside the calendar");
  const std::int64_t seconds = DaysFromCivil(year, month, day) * 86'400 + hour * 3600 + minute * 60 + second;
  return {seconds * kMicrosPerSecond + microsecond};
}

DateTime DateTime::AddSeconds(double seconds) const {
  return {micros + static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kMicrosPerSecond)))};
}

DateTime DateTime::WholeSeconds() const { return {micros - micros % kMicrosPerSecond}; }

std::string DateTime::ToString() const {
  const Civil c = CivilFrom(micros < 0 ? 0 : micros);
  char text[80];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, c.hour, c.minute,
                c.second);
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  int month, day, year, hour, minute, second;
  if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  try {
    return FromParts(year, month, day, hour, minute, second);
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}
