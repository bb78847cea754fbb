/*
 * Formats the run's messages onto two streams. Header, Line and Heading write to `out_` and return
 * early when quiet; Summary writes there regardless. Failure and Error differ only in the label
 * they pass to ToErr, which, like Notice, flushes `out_` before writing to `err_`.
 */
#include "app/host/Transcript.h"

#include <cstdio>

#include "app/host/ScriptText.h"
#include "platform/engine/Time.h"

namespace {
// Longest script text or path shown whole in the transcript.
constexpr std::size_t kShown = 200;
}  // namespace

void Transcript::Header(std::string_view text) {
  if (quiet_) return;
  out_ << text << std::endl;
}

void Transcript::Line(std::string_view text) {
  if (quiet_) return;
  char stamp[64];
  // Time 1.5 at frame 90 gives "[    1.500 s | frame 90] "; snprintf cuts a longer stamp to fit
  // the buffer.
  std::snprintf(stamp, sizeof stamp, "[%9.3f s | frame %lld] ", Time::time,
                static_cast<long long>(Time::frameCount));
  out_ << stamp << text << std::endl;
}

void Transcript::Heading(const std::vector<std::string>& lines) {
  // An empty list prints nothing, not even the blank line.
  if (quiet_ || lines.empty()) return;
  out_ << '\n';
  for (const std::string& line : lines) out_ << ScriptText::Clip(line, kShown) << '\n';
  out_.flush();
}

void Transcript::Notice(std::string_view text) {
  out_.flush();
  err_ << "citydrive: " << text << std::endl;
}

void Transcript::Failure(std::string_view script, int line, std::string_view text) {
  ToErr(script, line, "FAILED: ", text);
}

void Transcript::Error(std::string_view script, int line, std::string_view text) {
  ToErr(script, line, "error: ", text);
}

void Transcript::Summary(int passed, int failed) {
  out_ << passed << " passed, " << failed << " failed" << std::endl;
}

void Transcript::ToErr(std::string_view script, int line, std::string_view kind, std::string_view text) {
  // Pushes out pending transcript text first, so a failure appears after the steps that led to it
  // when both streams share a terminal.
  out_.flush();
  err_ << ScriptText::Clip(script, kShown);
  if (line > 0) err_ << ":" << line;
  err_ << ": " << kind << text << std::endl;
}
