/*
 * Keeps log entries in memory, stamped with the frame count, and hands each new one to the sink if
 * one is set. The list, sink and counter are function-local statics, built on first use, so other
 * statics can log while they are being initialised.
 */
#include "platform/engine/Log.h"

#include "platform/engine/Time.h"

namespace {
constexpr std::size_t kMaxEntries = 20000;
std::vector<LogEntry>& entries() {
  static std::vector<LogEntry> e;
  return e;
}
Log::Sink& sink() {
  static Log::Sink s;
  return s;
}
std::int64_t& sequence() {
  static std::int64_t n = 0;
  return n;
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& e = entries();
  // At 20000 entries the oldest 10000 go in one block, so the vector is shifted once in 10000
  // writes rather than on each.
  if (e.size() >= kMaxEntries) e.erase(e.begin(), e.begin() + kMaxEntries / 2);
  e.push_back(LogEntry{level, std::string(text), Time::frameCount});
  ++sequence();
  if (sink()) sink()(e.back());
}

const std::vector<LogEntry>& Log::Entries() { return entries(); }
std::int64_t Log::Sequence() { return sequence(); }

// Compares the whole text, not a part of it, and sees only entries still kept.
bool Log::Contains(std::string_view text) {
  for (const auto& entry : entries())
    if (entry.text == text) return true;
  return false;
}

// The sequence number is left alone, so it keeps rising across clears.
void Log::Clear() { entries().clear(); }
void Log::SetSink(Sink s) { sink() = std::move(s); }

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
