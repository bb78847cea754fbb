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
  Frames(3);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(Social::authenticateCalls(), 1);
  EXPECT_EQ(Social::userName(), "Ada");
}

TEST_F(SocialSignIn, ZeroFramesAnswersAtOnceAndSignedOutHasNoName) {
  Social::SetLocalUser(false, "ignored");
  Social::callbackFrames = 0;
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
  Frames(2);
  EXPECT_FALSE(called);
}

}  // namespace
