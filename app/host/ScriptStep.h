#pragma once
#include <string>
#include <vector>

struct StepDefinition;

// One step of a play script: its verb ("tap", "expect text") and its arguments with quotes
// removed and escapes applied. The arguments were checked against the step's definition when the
// script was read, so the typed accessors below do not fail on a loaded script.
struct ScriptStep {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  std::string text;  // the step as written, without its comment
  std::vector<std::string> headings;  // the comment lines since the step before, as written
  const StepDefinition* definition = nullptr;

  const std::string& Arg(std::size_t i) const { return args.at(i); }
  double Number(std::size_t i) const;
  long long Count(std::size_t i) const;
};
