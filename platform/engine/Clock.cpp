#include "platform/engine/Clock.h"

#include <ctime>
#include <optional>

namespace {
std::optional<DateTime>& Fixed() {
  static std::optional<DateTime> fixed;
  return fixed;
}
}  // namespace

DateTime Clock::Now() {
  if (Fixed()) return *Fixed();
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             // A leap second reads as the last second of its minute.
                             local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(now.tv_nsec / 1000));
}

void Clock::Set(DateTime at) { Fixed() = at; }
void Clock::Advance(double seconds) { Fixed() = Now().AddSeconds(seconds); }
void Clock::UseSystem() { Fixed().reset(); }
