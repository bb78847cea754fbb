#pragma once
#include <string_view>
#include <deque>
#include <vector>

#include "app/host/ScriptStep.h"
#include "app/host/StepDefinition.h"

// The steps a play script may use. The host starts from BuiltinSteps(); a new kind of step (the
// driving steps, for one) is one more StepDefinition added here, with no change to the reader or
// the runner.
class StepTable {
public:
  // Throws std::logic_error when the verb is already taken.
  void Add(StepDefinition definition);
  const StepDefinition* Find(std::string_view verb) const;
  const std::deque<StepDefinition>& definitions() const { return definitions_; }

  // Turns the words of one line into a step: finds the verb (two words first, so "expect text"
  // wins over "expect") and checks every argument. Throws ScriptError naming the fault.
  ScriptStep Read(const std::vector<std::string>& words, int line) const;

private:
  std::deque<StepDefinition> definitions_;  // a deque, so steps may keep pointers to their definition
};
