/*
 * Keeps the step definitions and turns the words of a script line into a checked ScriptStep. Read
 * finds the definition, separates the verb from its arguments, checks how many there are and
 * passes each through CheckArg, which returns the value to store or throws. This happens while the
 * script is read, so the run functions can parse their arguments without checking them again.
 */
#include "app/host/StepTable.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr double kMaxSeconds = 86400.0;
constexpr long long kMaxCount = 10'000'000;

// The sizes are compared first, so the index is valid in both texts. The casts are needed because
// std::tolower is undefined for negative char values.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

KeyCode KeyAnyCase(std::string_view name) {
  for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
    if (SameLetters(Input::KeyName(static_cast<KeyCode>(k)), name)) return static_cast<KeyCode>(k);
  return KeyCode::None;
}

// Splits at the bars: "succeed|fail" has its bar at 7, so "succeed" is added, start becomes 8 and
// "fail" follows after the loop. A placeholder without a bar is its own only choice.
std::vector<std::string> Alternatives(const std::string& placeholder) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t bar; (bar = placeholder.find('|', start)) != std::string::npos; start = bar + 1)
    out.push_back(placeholder.substr(start, bar - start));
  out.push_back(placeholder.substr(start));
  return out;
}

std::string SceneNames() {
  std::string names;
  for (const SceneEntry& e : SceneManager::buildTable()) names += (names.empty() ? "" : ", ") + e.name;
  return names.empty() ? "none" : names;
}

// Always throws, so the checks in CheckArg can read *n right after testing that n holds a value.
[[noreturn]] void BadArg(int line, const StepArg& arg, const std::string& value, const std::string& why) {
  throw ScriptError(line, "bad " + arg.placeholder + " " + ScriptText::QuoteShort(value) + ": " + why);
}

// Checks one argument; returns it in the form the step's run expects (key and scene names
// spelt as the engine spells them).
std::string CheckArg(const ScriptStep& step, std::size_t i, const StepArg& arg) {
  const std::string& value = step.args[i];
  switch (arg.kind) {
    case ArgKind::Word:
      return value;
    case ArgKind::Key: {
      const KeyCode key = KeyAnyCase(value);
      if (key == KeyCode::None) BadArg(step.line, arg, value, "not a key name (Escape, C, UpArrow, ...)");
      return std::string(Input::KeyName(key));
    }
    case ArgKind::Scene: {
      const auto& table = SceneManager::buildTable();
      // Names are tried before indexes, so a scene named "2" wins over the scene at index 2. An
      // index is replaced by the scene's name, so the step's run sees only names.
      for (const SceneEntry& e : table)
        if (e.name == value) return value;
      if (const auto index = ScriptText::ParseWhole(value); index && InRange(table, *index))
        return table[static_cast<std::size_t>(*index)].name;
      BadArg(step.line, arg, value, "no such scene (scenes: " + SceneNames() + ")");
    }
    case ArgKind::Seconds: {
      const auto n = ScriptText::ParseNumber(value);
      if (!n) BadArg(step.line, arg, value, "not a number");
      if (*n < 0 || *n > kMaxSeconds) BadArg(step.line, arg, value, "must be from 0 to 86400");
      return value;
    }
    case ArgKind::Count: {
      const auto n = ScriptText::ParseWhole(value);
      if (!n) BadArg(step.line, arg, value, "not a whole number");
      if (*n < 0 || *n > kMaxCount)
        BadArg(step.line, arg, value, std::string("must be from 0 to 10000000") + (*n < 0 ? " (too small)" : " (too large)"));
      return value;
    }
    case ArgKind::Number: {
      const auto n = ScriptText::ParseNumber(value);
      if (!n) BadArg(step.line, arg, value, "not a number");
      // The bounds are infinite unless the definition sets them, so an unbounded Number accepts
      // any finite value.
      if (*n < arg.min || *n > arg.max)
        BadArg(step.line, arg, value,
               "must be from " + ScriptText::FormatNumber(arg.min) + " to " + ScriptText::FormatNumber(arg.max));
      return value;
    }
    case ArgKind::PrefType:
      if (value != "int" && value != "float" && value != "string")
        BadArg(step.line, arg, value, "must be int, float or string");
      return value;
    case ArgKind::PrefValue: {
      // Read checks arguments from left to right, so the type before this value is already one of
      // the three words. The definition must place a PrefType directly before a PrefValue.
      const std::string& type = step.args.at(i - 1);
      if (type == "int") {
        const auto n = ScriptText::ParseWhole(value);
        if (!n) BadArg(step.line, arg, value, "not a whole number");
        if (*n < std::numeric_limits<std::int32_t>::min() || *n > std::numeric_limits<std::int32_t>::max())
          BadArg(step.line, arg, value,
                 std::string("must be from -2147483648 to 2147483647, a 32-bit whole number") +
                     (*n < 0 ? " (too small)" : " (too large)"));
      } else if (type == "float") {
        const auto n = ScriptText::ParseNumber(value);
        // The value is parsed as a double, so 1e39 is a valid number here but lies beyond the
        // float range and is refused. For the type string any text passes.
        if (!n || std::fabs(*n) > std::numeric_limits<float>::max())
          BadArg(step.line, arg, value, "not a float number");
      }
      return value;
    }
    case ArgKind::Choice:
      for (const std::string& choice : Alternatives(arg.placeholder))
        if (value == choice) return value;
      BadArg(step.line, arg, value, "must be one of " + arg.placeholder);
  }
  return value;
}

}  // namespace

void StepTable::Add(StepDefinition definition) {
  // Find returns the first match, so a second definition of a verb could never be reached. This is
  // a fault in the program, not in a script, hence std::logic_error.
  if (Find(definition.verb)) throw std::logic_error("step \"" + definition.verb + "\" is defined twice");
  definitions_.push_back(std::move(definition));
}

const StepDefinition* StepTable::Find(std::string_view verb) const {
  for (const StepDefinition& d : definitions_)
    if (d.verb == verb) return &d;
  return nullptr;
}

ScriptStep StepTable::Read(const std::vector<std::string>& words, int line) const {
  ScriptStep step;
  step.line = line;
  std::size_t verbWords = 2;
  // The two-word verb is tried first, so "expect reports" is found as a whole. For "place Car"
  // that search finds nothing, and the first word alone becomes the verb with Car as its argument.
  const StepDefinition* def = words.size() >= 2 ? Find(words[0] + " " + words[1]) : nullptr;
  if (!def) {
    verbWords = 1;
    def = words.empty() ? nullptr : Find(words[0]);
  }
  if (!def) {
    std::string message = "unknown step " + ScriptText::QuoteShort(words.empty() ? "" : words[0]);
    std::string family;
    // Lists the steps that share the first word: "social foo" is answered with social signed-in,
    // social signed-out and social reports, where these are defined.
    for (const StepDefinition& d : definitions_)
      if (!words.empty() && d.verb.starts_with(words[0] + " ")) family += (family.empty() ? "" : ", ") + d.verb;
    if (!family.empty()) message += " (steps: " + family + ")";
    throw ScriptError(line, message);
  }

  step.verb = def->verb;
  step.definition = def;
  step.args.assign(words.begin() + static_cast<std::ptrdiff_t>(verbWords), words.end());
  // Counts the arguments that may not be left out; with one required and one optional argument, 1
  // or 2 are accepted and the message says "1 to 2".
  std::size_t required = 0;
  for (const StepArg& arg : def->args) required += arg.optional ? 0 : 1;
  if (step.args.size() < required || step.args.size() > def->args.size()) {
    const std::string count = required == def->args.size()
                                  ? std::to_string(required)
                                  : std::to_string(required) + " to " + std::to_string(def->args.size());
    throw ScriptError(line, def->verb + " takes " + count + " argument" + (def->args.size() == 1 ? "" : "s") + " (" +
                                def->Usage() + "), got " + std::to_string(step.args.size()));
  }
  // Each argument is replaced by its checked form before the next one is looked at, so key and
  // scene names reach the run function in the engine's spelling.
  for (std::size_t i = 0; i < step.args.size(); ++i) step.args[i] = CheckArg(step, i, def->args[i]);
  // Runs last, when each argument is valid by itself, and only for definitions that set it;
  // calling an empty std::function would throw.
  if (def->check) def->check(step);
  return step;
}
