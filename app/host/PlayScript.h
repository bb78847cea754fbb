#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/host/ScriptStep.h"

class StepTable;

// A play script read and checked as a whole, so that a typo on its last line stops the run
// before anything has been played or stored.
class PlayScript {
public:
  // One step a line; blank lines are skipped and '#' comment lines kept as headings of the step
  // after them; a leading byte-order mark is skipped. Throws ScriptError with the line.
  static PlayScript Parse(std::string name, std::string_view text, const StepTable& table);
  // Throws ScriptError (line 0) when the file cannot be read, is not a regular file or is larger
  // than Assets::kMaxFileBytes.
  static PlayScript Load(const std::filesystem::path& path, const StepTable& table);

  std::string name;  // for messages: the file as given, or "demo"
  std::vector<ScriptStep> steps;
  std::vector<std::string> closingHeadings;  // comment lines after the last step
};
