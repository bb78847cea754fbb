/*
 * Plays short scripts through the host and checks the exit code and the text it prints for the
 * log, ads and network steps. Code 0 means that every expectation held, 1 that one failed and 2
 * that the script itself was refused. Error texts carry the script's line number, so the position
 * of a step within a script matters to the tests.
 */
#include <gtest/gtest.h>

#include "app/HostFixture.h"

namespace host_test {
namespace {

class AdSteps : public HostFixture {};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(AdSteps, ExpectLogSearchesOnFromTheLineAfterThePreviousMatch) {
  // The menu greets with "greeting none", then "device 1280x720 online".
  Result r = Play("frames 1\nexpect log \"greeting none\"\nexpect log \"device 1280x720 online\"\n");
  EXPECT_EQ(r.code, 0) << r.err;
  r = Play("frames 1\nexpect log \"device 1280x720 online\"\nexpect log \"greeting none\"\n");
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Has(r.err, "no such log line after the line the expect log of line 2 matched (nothing was logged)")) << r.err;
  // A line matched once is used up.
  r = Play("frames 1\nexpect log \"greeting none\"\nexpect log \"greeting none\"\n");
  EXPECT_EQ(r.code, 1);
}

TEST_F(AdSteps, SettingsThatDoNotFitTheirNetworkAreScriptErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {"ads admob ready\n", "ads ready is for the third network only"},
      {"ads audience fail\n", "ads fail needs the error \"MESSAGE\""},
      {"ads admob delay\n", "ads delay needs FRAMES"},
      {"ads third delay -1\n", "bad FRAMES \"-1\": must be a whole number from 0 to 100000"},
      {"ads admob fill now\n", "ads fill takes no value, got \"now\""},
      {"ads facebook fill\n", "must be one of admob|audience|third"},
      {"network up\n", "must be one of online|offline"},
  };
  for (const auto& [script, fault] : cases) {
    const Result r = Play(std::string("frames 1\n") + script);
    EXPECT_EQ(r.code, 2) << script;
    EXPECT_TRUE(Has(r.err, "test.play:2: error: ")) << r.err;
    EXPECT_TRUE(Has(r.err, fault)) << r.err;
    EXPECT_FALSE(Has(r.out, "frames 1")) << r.out;  // checked before anything ran
  }
}

TEST_F(AdSteps, TheNetworkStepChangesReachabilityAndTalliesStartAtZero) {
  const Result r = Play(
      "network offline\n"
      "frames 1\n"
      "expect log \"device 1280x720 offline\"\n"
      "ads admob fail \"No fill\"\n"
      "ads third not-ready\n"
      "ads audience delay 5\n"
      "expect ad-loads admob 0\n"
      "expect ad-shows third 0\n"
      "expect banners 0\n"
      "expect ad-shows audience 1\n");
  EXPECT_EQ(r.code, 1);
  // The last step expects 1 and has to fail, so that its "saw 0" prints the tally itself.
  EXPECT_TRUE(Has(r.err, "test.play:10: FAILED: expect ad-shows audience 1: saw 0")) << r.err;
}

}  // namespace
}  // namespace host_test
