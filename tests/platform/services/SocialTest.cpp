/*
 * Drives the static Social service through simulated frames and checks when its sign-in and report
 * callbacks arrive and what they answer. A test sets the local user and callbackFrames first,
 * makes the call, then steps Frames until the answer is due. The service's state is static and
 * outlives a world, so the fixture resets it both before and after a test.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/services/Social.h"

namespace {

class SocialSignIn : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    Social::Reset();
  }
  void TearDown() override {
    TestWorld::TearDown();
    // Comes after the world is gone, so that what one test set or recorded does not carry over
    // into the next.
    Social::Reset();
  }
};

TEST_F(SocialSignIn, TheCallbackComesOnTheMainThreadTheSetNumberOfFramesLater) {
  Social::SetLocalUser(true, "Ada");
  Social::callbackFrames = 2;
  std::vector<bool> answers;
  Social::Authenticate([&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty());
  Frames(1);
  EXPECT_TRUE(answers.empty());
  Frames(1);
  EXPECT_EQ(answers, (std::vector<bool>{true}));
  // Three more frames show that the answer is given once and not repeated.
  Frames(3);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(Social::authenticateCalls(), 1);
  EXPECT_EQ(Social::userName(), "Ada");
}

TEST_F(SocialSignIn, ZeroFramesAnswersAtOnceAndSignedOutHasNoName) {
  Social::SetLocalUser(false, "ignored");
  Social::callbackFrames = 0;
  // Starts as the opposite of the expected answer, so a callback that did not run would fail the
  // check below.
  bool answer = true;
  Social::Authenticate([&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer);
  EXPECT_FALSE(Social::authenticated());
  EXPECT_EQ(Social::userName(), "");
}

TEST_F(SocialSignIn, AFaultingCallbackIsLoggedAndAPendingOneDiesWithTheWorld) {
  Social::Authenticate([](bool) { throw std::runtime_error("boom"); });
  Frames(1);
  EXPECT_TRUE(Logged("sign-in callback: boom"));

  bool called = false;
  Social::Authenticate([&](bool) { called = true; });
  world.reset();
  world = std::make_unique<World>();
  // Gives a callback left over from the old world two frames in which to show itself.
  Frames(2);
  EXPECT_FALSE(called);
}

}  // namespace

namespace {

class SocialReports : public SocialSignIn {};

// Every report is recorded with its id; its answer comes a set number of frames later and says
// whether a signed-in user's report was taken.
TEST_F(SocialReports, AnswersFollowTheUserAndTheServiceSettingAndEveryReportIsRecorded) {
  struct Case {
    bool signedIn;
    bool succeed;
    bool answer;
  };
  // The answer is true only when the user is signed in and the service accepts: the last row fails
  // although reportsSucceed is true.
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    Social::Reset();
    Social::SetLocalUser(c.signedIn, "Ada");
    Social::reportsSucceed = c.succeed;
    Social::callbackFrames = 2;
    std::vector<bool> answers;
    Social::ReportProgress("ach.one", 100.0, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(Social::ReportPending("ach.one"));
    EXPECT_FALSE(Social::ReportPending("ach.two"));
    Frames(1);
    EXPECT_TRUE(answers.empty());
    Frames(1);
    EXPECT_EQ(answers, (std::vector<bool>{c.answer}));
    EXPECT_FALSE(Social::ReportPending("ach.one"));
  }
  Social::ReportProgress("ach.two", 50.0, nullptr);
  Social::ReportProgress("ach.two", 100.0, nullptr);
  ASSERT_EQ(Social::reports().size(), 3u) << "Reset forgets the earlier ones";
  // Index 0 is the ach.one report of the loop's last pass, so index 1 is the 50.0 report.
  EXPECT_EQ(Social::reports()[1].progress, 50.0);
  EXPECT_EQ(Social::ReportsTo("ach.two"), 2);
  EXPECT_EQ(Social::ReportsTo("ach.one"), 1);
}

TEST_F(SocialReports, ASignInIsNeverTakenForAPendingReport) {
  Social::Authenticate([](bool) {});
  // While a sign-in waits for its answer, the query for reports must not count it as one.
  EXPECT_FALSE(Social::ReportPending(""));
  Social::callbackFrames = 0;
  bool answer = true;
  Social::ReportProgress("ach.one", 100.0, [&](bool ok) { answer = ok; });
  EXPECT_FALSE(answer) << "signed out";
  EXPECT_FALSE(Social::ReportPending("ach.one")) << "answered at once";
}

}  // namespace
