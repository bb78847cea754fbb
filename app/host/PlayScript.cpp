/*
 * Turns the text of a script into checked steps in one pass, before any of them runs. Each line is
 * split by ScriptText::SplitWords and checked by the StepTable, while comment lines are collected
 * and moved to the step that follows them, or to closingHeadings at the end. Steps point to their
 * definitions in the table, so the table must outlive the script.
 */
#include "app/host/PlayScript.h"

#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "app/host/StepTable.h"
#include "platform/device/Assets.h"

namespace {

std::string Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return std::string(s.substr(first, last - first + 1));
}

// The line as written, without a trailing comment, for the transcript.
std::string WithoutComment(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Skips the escaped character, so that \" does not end the quoted part and a '#' after it is
    // still text.
    if (quoted && line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return Trimmed(line.substr(0, i));
    }
  }
  return Trimmed(line);
}

}  // namespace

PlayScript PlayScript::Parse(std::string name, std::string_view text, const StepTable& table) {
  PlayScript script;
  script.name = std::move(name);
  int lineNumber = 0;
  std::vector<std::string> headings;
  // An editor's byte-order mark is no part of the first step.
  std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // An empty last line is visited too, when pos equals the size; end + 1 then passes the size and
  // ends the loop.
  while (pos <= text.size()) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;

    if (const std::string trimmed = Trimmed(line); trimmed.starts_with('#')) {
      headings.push_back(trimmed);
      continue;
    }
    const std::vector<std::string> words = ScriptText::SplitWords(line, lineNumber);
    if (words.empty()) continue;
    ScriptStep step = table.Read(words, lineNumber);
    // Only steps count here, so comments and blank lines may stand above a first-only step.
    if (step.definition->firstOnly && !script.steps.empty())
      throw ScriptError(lineNumber, step.verb + " may only be the first step");
    step.text = WithoutComment(line);
    step.headings = std::move(headings);
    // A moved-from vector has no guaranteed content, so it is emptied before the next step
    // collects its headings.
    headings.clear();
    script.steps.push_back(std::move(step));
  }
  script.closingHeadings = std::move(headings);
  return script;
}

PlayScript PlayScript::Load(const std::filesystem::path& path, const StepTable& table) {
  std::string text;
  try {
    text = Assets::ReadFile(path);
  } catch (const UnreadableFile& e) {
    throw ScriptError(0, "cannot read the script " + ScriptText::Clip(path.string()) + ": " + e.reason());
  }
  return Parse(path.string(), text, table);
}
