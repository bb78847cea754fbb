#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/host/ScriptStep.h"

class PlayRunner;

// What a step found: passed, or failed with what was seen instead.
struct StepResult {
  bool ok = true;
  std::string seen;
  static StepResult Pass() { return {}; }
  static StepResult Fail(std::string seen) { return {false, std::move(seen)}; }
};

// How a step's argument is checked when the script is read.
enum class ArgKind {
  Word,       // any one word or quoted text (object names, store keys, label texts)
  Key,        // a keyboard key, by its name in any letter case ("Escape", "c")
  Scene,      // a scene of the build table, by name or build index
  Seconds,    // a number from 0 to 86400
  Count,      // a whole number from 0 to 10000000
  Number,     // any finite number
  PrefType,   // int, float or string
  PrefValue,  // a value of the type named by the argument before it
  Choice,     // one of the words in the placeholder, written "a|b|c"
};

struct StepArg {
  ArgKind kind;
  std::string placeholder;  // as --help shows it: NAME, SECONDS, "down|up|tap"
  // The range a Number must lie in (the pedal's 0..1, say); unbounded unless set.
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool optional = false;  // may be left out; only trailing arguments are
};

// One kind of step: its verb, its arguments and what it does. A step that is an expectation
// counts in the final "N passed, N failed"; an action that cannot be carried out (a tap on a
// hidden button) counts as a failure too.
struct StepDefinition {
  enum class Role { Action, Expectation };

  std::string verb;
  std::vector<StepArg> args;
  Role role = Role::Action;
  bool firstOnly = false;  // may only be the script's first step
  std::string help;
  std::function<StepResult(PlayRunner&, const ScriptStep&)> run;
  // Checks arguments that must fit together, when the script is read; throws ScriptError.
  std::function<void(const ScriptStep&)> check;

  std::string Usage() const;
};
