/*
 * Plays short scripts on the small menu scene of HostFixture to check how objects are counted and
 * addressed, and when truck mode is allowed. Exit code 1 stands for an expectation that did not
 * hold, and 2 for a script that cannot be carried out as written.
 */
#include <gtest/gtest.h>

#include "app/HostFixture.h"
#include "scenes/PlayOneScene.h"

namespace host_test {
namespace {

class CountAndPaths : public HostFixture {};

TEST_F(CountAndPaths, CountsActiveObjectsByPatternAndNamesObjectsBelowAnother) {
  const Result r = Play(
      "frames 1\n"
      "expect count Twin 2\n"
      "expect count \"Hidden*\" 0\n"  // inactive ones are not counted
      "expect count \"L*l\" 1\n"
      "expect count \"*w*\" 2\n"
      "expect active Canvas//Twin\n"  // fails: two of them
  );
  // The four counts pass before the ambiguous path ends the run with 2. Matching heeds case: *w*
  // finds the two Twins but not KeyWatcher.
  EXPECT_EQ(r.code, 2) << r.out;
  EXPECT_NE(r.err.find("\"Canvas//Twin\" names 2 objects"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("4 passed"), std::string::npos) << r.out;
}

TEST_F(CountAndPaths, APathBelowReachesAnyDepthAndAWrongCountSaysWhatItSaw) {
  const Result r = Play(
      "frames 1\n"
      "expect active A//Twin\n"
      "expect inactive Canvas//HiddenButton\n"
      "expect active Canvas//A/Twin\n"
      "expect count Twin 3\n");
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.err.find("expect count Twin 3: saw 2"), std::string::npos) << r.err;
}

TEST_F(CountAndPaths, TruckModeIsTheDrivingScenesOnly) {
  Result r = Play("start menu truck\nframes 1\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("only PlayOne has a truck mode"), std::string::npos) << r.err;
  r = Play("start menu lorry\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("must be one of truck"), std::string::npos) << r.err;
  r = Play("frames 1\n", {"--truck"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(PlayOneScene::truckMode);
  // truckMode is static and outlives a Host, so a run without --truck has to switch it off again.
  r = Play("frames 1\n");
  EXPECT_FALSE(PlayOneScene::truckMode);
}

}  // namespace
}  // namespace host_test
