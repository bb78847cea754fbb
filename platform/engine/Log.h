#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
  std::int64_t frame;
};

// The engine log: captured for tests and the play-script runner, echoed to a sink by the host.
class Log {
public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Every entry since the last Clear (the oldest are dropped past a bound).
  static const std::vector<LogEntry>& Entries();
  // Index one past the newest entry ever written; survives dropping of old entries.
  static std::int64_t Sequence();
  static bool Contains(std::string_view text);
  static void Clear();

  using Sink = std::function<void(const LogEntry&)>;
  static void SetSink(Sink sink);
  static const char* LevelName(LogLevel level);
};
