#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the host prints. Transcript lines (steps, scene loads, log lines, opened links) go to `out`
// stamped with the game time and frame, and are left out when quiet; failures, script errors and
// store notices go to `err` always; the closing "N passed, N failed" goes to `out` always. Every
// line is flushed at once, so a killed run leaves its whole transcript behind.
class Transcript {
public:
  Transcript(std::ostream& out, std::ostream& err, bool quiet) : out_(out), err_(err), quiet_(quiet) {}

  void Header(std::string_view text);
  void Line(std::string_view text);
  // The script's comment lines above a step, after a blank line, so that a reader sees where
  // each part of the script begins.
  void Heading(const std::vector<std::string>& lines);
  void Notice(std::string_view text);
  // "<script>:<line>: <what>"; line 0 leaves the line number out.
  void Failure(std::string_view script, int line, std::string_view text);
  void Error(std::string_view script, int line, std::string_view text);
  void Summary(int passed, int failed);

  bool quiet() const { return quiet_; }

private:
  void ToErr(std::string_view script, int line, std::string_view kind, std::string_view text);

  std::ostream& out_;
  std::ostream& err_;
  bool quiet_;
};
