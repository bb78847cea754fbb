/*
 * Feeds argument lists to CommandLine::Parse and checks both of its results: a filled CommandLine,
 * or a UsageError whose text says what was wrong. The first test reads the fields of accepted
 * lines, and the second goes through a table of refused ones. Parse takes a plain vector, so no
 * process or scene is started.
 */
#include <gtest/gtest.h>

#include "app/host/CommandLine.h"

namespace {

TEST(CommandLine, DefaultsAndEveryOptionInBothForms) {
  const CommandLine none = CommandLine::Parse({});
  EXPECT_FALSE(none.script);
  EXPECT_FALSE(none.prefs);
  EXPECT_EQ(none.screenWidth, 1280);
  EXPECT_EQ(none.screenHeight, 720);
  EXPECT_EQ(none.fps, 60);
  EXPECT_FALSE(none.offline);
  EXPECT_FALSE(none.quiet);

  // The script stands between options, and values come both as a separate argument (--fps 30) and
  // after an equals sign (--screen=800x0). A height of 0 is accepted, while the table below
  // refuses -1.
  const CommandLine all = CommandLine::Parse({"--quiet", "--prefs", "/tmp/p.db", "run.play", "--screen=800x0",
                                              "--fps", "30", "--offline", "--seed=4294967295"});
  EXPECT_EQ(all.script, "run.play");
  EXPECT_EQ(all.prefs, "/tmp/p.db");
  EXPECT_EQ(all.screenWidth, 800);
  EXPECT_EQ(all.screenHeight, 0);
  EXPECT_EQ(all.fps, 30);
  EXPECT_TRUE(all.offline);
  EXPECT_EQ(all.seed, 4294967295u);
  EXPECT_TRUE(all.quiet);

  // After a bare -- an argument that begins with dashes is the script, not an unknown option.
  EXPECT_EQ(CommandLine::Parse({"--", "--odd.play"}).script, "--odd.play");
  EXPECT_TRUE(CommandLine::Parse({"-h"}).help);
}

TEST(CommandLine, BadLinesSayWhichArgumentAndWhy) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"a.play", "b.play"}, "more than one script"},
      {{"--fast"}, "unknown option --fast"},
      {{"--fps"}, "--fps needs a value"},
      {{"--fps", "0"}, "--fps must be from 1 to 1000, not 0 (too small)"},
      {{"--fps", "99999999999999999999"}, "--fps must be from 1 to 1000, not 99999999999999999999 (too large)"},
      {{"--prefs", std::string(5000, 'p')}, "--prefs has a path of 5000 bytes, longer than any file can have: ppp"},
      {{"--fps", "sixty"}, "--fps needs a whole number"},
      {{"--screen", "1280"}, "--screen needs WxH"},
      {{"--screen", "1280x-1"}, "--screen height must be from 0"},
      {{"--screen", "x720"}, "--screen width needs a whole number"},
      {{"--seed", "-1"}, "--seed must be from 0"},
      {{"--prefs="}, "--prefs needs a path"},
      {{"--quiet=yes"}, "--quiet takes no value"},
  };
  for (const auto& [args, message] : cases) {
    try {
      CommandLine::Parse(args);
      ADD_FAILURE() << message;
    } catch (const UsageError& e) {
      // A match anywhere in the text is enough, so a row may give just the start of a message.
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
