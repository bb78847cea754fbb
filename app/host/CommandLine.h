#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class StepTable;

// A command line the host cannot run; the message says which argument and why.
class UsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// citydrive [SCRIPT] [--prefs PATH] [--screen WxH] [--fps N] [--offline] [--truck] [--seed N] [--quiet]
struct CommandLine {
  std::optional<std::string> script;  // none: the bundled demo
  std::optional<std::string> prefs;   // none: DefaultPrefsPath()
  int screenWidth = 1280;
  int screenHeight = 720;
  int fps = 60;
  bool offline = false;
  bool truck = false;  // the driving scene in truck mode
  std::uint32_t seed = 1;
  bool quiet = false;
  bool help = false;

  // Options may come before or after the script, as "--fps 30" or "--fps=30"; "--" ends them.
  // Throws UsageError.
  static CommandLine Parse(const std::vector<std::string>& args);
  static std::string Help(const StepTable& steps);
};
