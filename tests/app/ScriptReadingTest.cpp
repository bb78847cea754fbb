/*
 * Checks how play scripts are read, without running any: a line split into words, a script parsed
 * into steps, faulty scripts and unreadable files. Parsing already looks scene names up in the
 * build table, so the fixture registers three names with empty builders, and it makes the step
 * table that Parse and Load take. Faults arrive as a ScriptError carrying a line number and a
 * message, and the tests check both.
 */
#include <gtest/gtest.h>

#include "app/host/BuiltinSteps.h"
#include "app/host/PlayScript.h"
#include "app/host/ScriptError.h"
#include "app/host/ScriptText.h"
#include "platform/engine/SceneManager.h"

namespace {

class ScriptReadingTest : public ::testing::Test {
protected:
  // The order gives the build indexes: garage 0, PlayOne 1, Home 2. So "start 2" means Home and
  // "start 3" names no scene.
  void SetUp() override { SceneManager::SetBuildTable({{"garage", [] {}}, {"PlayOne", [] {}}, {"Home", [] {}}}); }
  StepTable steps = BuiltinSteps();
};

struct WordsCase {
  const char* line;
  std::vector<std::string> words;
};

TEST(ScriptWords, QuotesEscapesAndComments) {
  // A # opens a comment only where a word could begin: "Cost#2" stays one word, and inside quotes
  // it is plain text. An empty pair of quotes still yields a word, and a carriage return at the
  // end is dropped, so files with Windows line ends read the same.
  const WordsCase cases[] = {
      {"  tap   StartButton  ", {"tap", "StartButton"}},
      {"expect text Label \"Two words\"", {"expect", "text", "Label", "Two words"}},
      {"expect text Label \"a\\nb \\\"q\\\" \\\\ \\t\"", {"expect", "text", "Label", "a\nb \"q\" \\ \t"}},
      {"expect text Label \"\"", {"expect", "text", "Label", ""}},
      {"wait 1 # comment \"unclosed", {"wait", "1"}},
      {"expect log \"# not a comment\"", {"expect", "log", "# not a comment"}},
      {"tap Cost#2", {"tap", "Cost#2"}},
      {"# only a comment", {}},
      {"wait 1\r", {"wait", "1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ScriptText::SplitWords(c.line, 1), c.words) << c.line;
}

TEST_F(ScriptReadingTest, ReadsStepsWithLineNumbersAndCanonicalNames) {
  const PlayScript script = PlayScript::Parse("t",
                                              "\xEF\xBB\xBF"  // an editor's byte-order mark
                                              "start 2   # by build index\n"
                                              "\n"
                                              "# a comment line\n"
                                              "  # and another\n"
                                              "key tap escape\n"
                                              "prefs set name string \"A B\"\n"
                                              "expect text Canvas/Label \"x\\ny\"  # trailing\n"
                                              "# the end\n",
                                              steps);
  ASSERT_EQ(script.steps.size(), 4u);
  EXPECT_EQ(script.steps[1].headings, (std::vector<std::string>{"# a comment line", "# and another"}));
  EXPECT_TRUE(script.steps[2].headings.empty());
  // Comments below the last step have no step to belong to, so the script itself keeps them.
  EXPECT_EQ(script.closingHeadings, std::vector<std::string>{"# the end"});
  EXPECT_EQ(script.steps[0].line, 1);
  // The arguments hold the resolved scene name, while the text keeps what was written, less the
  // trailing comment.
  EXPECT_EQ(script.steps[0].args, std::vector<std::string>{"Home"});
  EXPECT_EQ(script.steps[0].text, "start 2");
  EXPECT_EQ(script.steps[1].line, 5);
  EXPECT_EQ(script.steps[1].verb, "key");
  // The key was written "escape": key names match without regard to case and are stored in their
  // canonical spelling.
  EXPECT_EQ(script.steps[1].args, (std::vector<std::string>{"tap", "Escape"}));
  // A verb may be two words; the arguments begin after the second.
  EXPECT_EQ(script.steps[2].verb, "prefs set");
  EXPECT_EQ(script.steps[2].args, (std::vector<std::string>{"name", "string", "A B"}));
  EXPECT_EQ(script.steps[3].verb, "expect text");
  EXPECT_EQ(script.steps[3].args, (std::vector<std::string>{"Canvas/Label", "x\ny"}));
  // The text keeps the escape as typed, backslash and n, where the argument above holds a real
  // line break.
  EXPECT_EQ(script.steps[3].text, "expect text Canvas/Label \"x\\ny\"");
}

struct BadCase {
  const char* script;
  // Counted from 1, as the steps are.
  int line;
  const char* message;  // a part of the error
};

TEST_F(ScriptReadingTest, BadScriptsNameTheLineAndTheFault) {
  // Several numbers sit just past a limit: 2147483648 is one more than the largest 32-bit int, and
  // 1e39 exceeds the largest float, about 3.4e38. 99999999999 fits in 64 bits and twenty nines do
  // not, yet both must end in the range message. "expect scene home" fails because scene names,
  // unlike key names, are matched by case.
  const BadCase cases[] = {
      {"wait 1\ntapp Button", 2, "unknown step \"tapp\""},
      {"expect colour Label red", 1, "steps: expect scene"},
      {"tap", 1, "tap takes 1 argument (tap NAME), got 0"},
      {"tap A B", 1, "got 2"},
      {"prefs clear now", 1, "prefs clear takes 0 arguments"},
      {"wait 1.5x", 1, "bad SECONDS \"1.5x\": not a number"},
      {"wait nan", 1, "not a number"},
      {"wait -1", 1, "must be from 0 to 86400"},
      {"frames 2.5", 1, "not a whole number"},
      {"frames 99999999999", 1, "must be from 0"},
      {"key press Escape", 1, "must be one of down|up|tap"},
      {"key tap Esc", 1, "bad KEY \"Esc\""},
      {"slide Volume loud", 1, "bad VALUE"},
      {"expect timescale inf", 1, "not a number"},
      {"prefs set k int 1.5", 1, "bad VALUE \"1.5\": not a whole number"},
      {"prefs set k int 2147483648", 1, "must be from -2147483648 to 2147483647, a 32-bit whole number (too large)"},
      {"prefs set k int -99999999999999999999", 1, "a 32-bit whole number (too small)"},
      {"frames 99999999999999999999", 1, "bad N \"99999999999999999999\": must be from 0 to 10000000 (too large)"},
      {"prefs set k float 1e39", 1, "not a float number"},
      {"prefs set k bool 1", 1, "must be int, float or string"},
      {"expect text Label \"open", 1, "not closed"},
      {"expect text Label \"a\\q\"", 1, "unknown escape \\q"},
      {"expect text Label \"a\"b", 1, "followed by a blank"},
      {"tap Lab\"el", 1, "a quote inside a word"},
      {"wait 1\nstart Home", 2, "start may only be the first step"},
      {"start Moon", 1, "no such scene (scenes: garage, PlayOne, Home)"},
      {"start 3", 1, "no such scene"},
      {"expect scene home", 1, "no such scene"},
  };
  for (const auto& c : cases) {
    try {
      // Parsing alone must throw. A fault on a late line is therefore found before the first step
      // could run.
      PlayScript::Parse("t", c.script, steps);
      // Reached only when nothing was thrown; the loop goes on, so one run reports every case that
      // misbehaves.
      ADD_FAILURE() << "no error for: " << c.script;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), c.line) << c.script;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.script << " -> " << e.what();
    }
  }
}

TEST_F(ScriptReadingTest, AnUnreadableFileIsAnErrorOfTheWholeScript) {
  const std::pair<const char*, const char*> cases[] = {
      {"/nonexistent/x.play", "no such file"},
      {"/", "it is a directory"},
      {"/dev/zero", "it is not a regular file"},  // at once, not after reading gigabytes
  };
  for (const auto& [path, why] : cases) {
    try {
      PlayScript::Load(path, steps);
      ADD_FAILURE() << path;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.line(), 0);
      // The whole message is compared here, not a part of it, so the path must appear exactly as
      // it was given.
      EXPECT_EQ(std::string(e.what()), "cannot read the script " + std::string(path) + ": " + why);
    }
  }
}

}  // namespace
