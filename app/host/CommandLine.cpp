/*
 * Turns the program's arguments into a CommandLine and writes the help text. Parse walks the
 * arguments once from left to right; each option fetches its own value and has it checked before
 * it is stored. The first thing wrong throws a UsageError, so a caller gets a complete result or
 * none. Help prints the options as fixed text, then an entry for each step of the table it is
 * given.
 */
#include "app/host/CommandLine.h"

#include <climits>

#include "app/host/ScriptText.h"
#include "app/host/StepTable.h"

namespace {

// Both limits fit in an int, so the casts after Whole lose nothing.
constexpr long long kMaxScreenSide = 100000;
constexpr long long kMaxFps = 1000;

long long Whole(const std::string& option, const std::string& value, long long min, long long max) {
  const auto n = ScriptText::ParseWhole(value);
  if (!n) throw UsageError(option + " needs a whole number, not " + ScriptText::QuoteShort(value));
  if (*n < min || *n > max)
    throw UsageError(option + " must be from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                     ScriptText::Clip(value) + (*n > max ? " (too large)" : " (too small)"));
  return *n;
}

// No file can have a longer path; saying so beats echoing it from a failed open.
const std::string& Path(const std::string& what, const std::string& path) {
  // PATH_MAX counts the closing null byte, so with a limit of 4096 the longest path let through
  // has 4095 bytes.
  if (path.size() >= PATH_MAX)
    throw UsageError(what + " has a path of " + std::to_string(path.size()) + " bytes, longer than any file can have: " +
                     ScriptText::Clip(path));
  return path;
}

void ParseScreen(const std::string& value, CommandLine& line) {
  const auto x = value.find('x');
  if (x == std::string::npos) throw UsageError("--screen needs WxH, like 1280x720, not " + ScriptText::QuoteShort(value));
  line.screenWidth = static_cast<int>(Whole("--screen width", value.substr(0, x), 0, kMaxScreenSide));
  line.screenHeight = static_cast<int>(Whole("--screen height", value.substr(x + 1), 0, kMaxScreenSide));
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    // A lone dash and an empty argument count as the script, as does everything after "--", even
    // if it starts with a dash.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      if (line.script)
        throw UsageError("more than one script: " + ScriptText::Clip(*line.script) + " and " + ScriptText::Clip(arg));
      line.script = Path("the script", arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }

    std::optional<std::string> inlineValue;
    // Only the first equals sign splits, so "--prefs=a=b" gives the path a=b, and "--prefs=" gives
    // an empty value rather than none.
    if (const auto eq = arg.find('='); eq != std::string::npos) {
      inlineValue = arg.substr(eq + 1);
      arg.resize(eq);
    }
    // Taking the next argument moves the loop's own index on, so that argument is not read again
    // as an option or script. Call this once per option, since a second call could take another
    // argument.
    auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    auto noValue = [&] {
      if (inlineValue) throw UsageError(arg + " takes no value");
    };

    if (arg == "--prefs") {
      // Path hands back a reference to the temporary from value(), which lives until this
      // statement has copied it.
      line.prefs = Path(arg, value());
      if (line.prefs->empty()) throw UsageError("--prefs needs a path");
    } else if (arg == "--screen") {
      ParseScreen(value(), line);
    } else if (arg == "--fps") {
      line.fps = static_cast<int>(Whole(arg, value(), 1, kMaxFps));
    } else if (arg == "--seed") {
      // 4294967295 is the largest value 32 unsigned bits can hold, so the cast keeps the seed as
      // given.
      line.seed = static_cast<std::uint32_t>(Whole(arg, value(), 0, 4294967295LL));
    } else if (arg == "--offline") {
      noValue();
      line.offline = true;
    } else if (arg == "--truck") {
      noValue();
      line.truck = true;
    } else if (arg == "--quiet") {
      noValue();
      line.quiet = true;
    } else if (arg == "--help" || arg == "-h") {
      noValue();
      // Parsing goes on after this, so a wrong argument later in the line still throws instead of
      // showing the help.
      line.help = true;
    } else {
      throw UsageError("unknown option " + ScriptText::Clip(arg));
    }
  }
  return line;
}

std::string CommandLine::Help(const StepTable& steps) {
  std::string text =
      "usage: citydrive [SCRIPT] [--prefs PATH] [--screen WxH] [--fps N] [--offline] [--truck] [--seed N]\n"
      "                [--quiet]\n"
      "\n"
      "Plays the game headless from a play script (without SCRIPT: the bundled demo), starting in\n"
      "build index 0 like a device, and prints a transcript: game time and frame, each step, scene\n"
      "loads, log lines and opened links, the script's comment lines as headings, and a drive's\n"
      "progress every 10 s of game time. It stops at the first failure and ends with the line\n"
      "\"N passed, N failed\" counting the expectations.\n"
      "\n"
      "  --prefs PATH   the preferences file (default $XDG_DATA_HOME/citydrive/prefs.db); a corrupt\n"
      "                 file is moved aside and its new name printed; an unwritable place is an error\n"
      "  --screen WxH   the screen size in pixels (default 1280x720)\n"
      "  --fps N        frames per second of real time (default 60)\n"
      "  --offline      the device reports no network\n"
      "  --truck        the driving scene in truck mode: trucks tow the jobs' trailers\n"
      "  --seed N       seed of the game's random numbers (default 1)\n"
      "  --quiet        print only failures, errors, store notices and the final line\n"
      "\n"
      "Exit status: 0 all expectations passed, 1 one failed, 2 a usage, script or data file error,\n"
      "3 all passed but changes to the preferences could not be saved (a full disk, say).\n"
      "\n"
      "Script steps, one a line, '#' starts a comment; NAME is an object's name, unique among the\n"
      "loaded scenes' objects (inactive ones too), or a path Parent/Child; a text with blanks goes\n"
      "in double quotes, where \\n is a line break:\n";
  for (const StepDefinition& d : steps.definitions()) {
    std::string usage = "  " + d.Usage();
    // Help texts start after 40 characters: a usage of 39 is padded with one blank, while one of
    // 40 pushes its help to the next line.
    if (usage.size() < 40) usage.resize(40, ' ');
    else usage += "\n" + std::string(40, ' ');
    text += usage + d.help + "\n";
  }
  return text;
}
