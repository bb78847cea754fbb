/*
 * Reads arguments as numbers; text that does not parse gives 0, not an error.
 */
#include "app/host/ScriptStep.h"

#include "app/host/ScriptText.h"

double ScriptStep::Number(std::size_t i) const { return ScriptText::ParseNumber(Arg(i)).value_or(0.0); }

long long ScriptStep::Count(std::size_t i) const { return ScriptText::ParseWhole(Arg(i)).value_or(0); }
