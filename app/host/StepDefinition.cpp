/*
 * Builds a usage line such as "expect reports NAME N", with optional arguments in brackets.
 */
#include "app/host/StepDefinition.h"

std::string StepDefinition::Usage() const {
  std::string usage = verb;
  for (const StepArg& arg : args) usage += " " + (arg.optional ? "[" + arg.placeholder + "]" : arg.placeholder);
  return usage;
}
