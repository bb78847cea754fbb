/*
 * Pins when and where posted callbacks run: during a later frame, on the thread that steps the
 * world, and never after their world is gone. Tests post callbacks, step frames and look at what
 * the callbacks recorded.
 */
#include <gtest/gtest.h>

#include <thread>

#include "TestWorld.h"
#include "platform/engine/Inbox.h"

namespace {

class MainThreadInbox : public TestWorld {};

TEST_F(MainThreadInbox, CallbacksRunAtTheirFramesDrainInTheOrderPosted) {
  std::vector<std::string> ran;
  Frames(1);
  Inbox& inbox = Inbox::Current();
  // Posted first but delayed, so it must not hold back the two undelayed ones behind it.
  inbox.Post([&] { ran.push_back("later " + std::to_string(Time::frameCount)); }, 2);
  inbox.Post([&] { ran.push_back("first " + std::to_string(Time::frameCount)); });
  inbox.Post([&] { ran.push_back("second " + std::to_string(Time::frameCount)); });
  EXPECT_TRUE(ran.empty());  // nothing runs inside Post
  Frames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"first 2", "second 2"}));
  Frames(2);
  EXPECT_EQ(ran.back(), "later 3");
  EXPECT_EQ(inbox.pending(), 0u);
}

TEST_F(MainThreadInbox, APostFromAnotherThreadRunsOnTheMainThread) {
  Inbox& inbox = Inbox::Current();
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id ranOn;
  std::thread worker([&] { inbox.Post([&] { ranOn = std::this_thread::get_id(); }, 1); });
  // Joining first ensures the post is complete before any frame runs.
  worker.join();
  Frames(1);
  // A default-constructed id stands for no thread, so equality means the callback has not run.
  EXPECT_EQ(ranOn, std::thread::id());
  Frames(1);
  EXPECT_EQ(ranOn, main);
}

TEST_F(MainThreadInbox, AFaultEndsOneCallbackAndTheRestStillRun) {
  bool after = false;
  // The faulty callback is posted ahead of the good one, so the fault comes before the one that
  // must survive it.
  Inbox::Current().Post([] { throw std::runtime_error("boom"); }, 0, "ad callback");
  Inbox::Current().Post([&] { after = true; });
  Frames(1);
  EXPECT_TRUE(after);
  ASSERT_FALSE(Log::Entries().empty());
  EXPECT_EQ(Log::Entries().front().level, LogLevel::Error);
}

TEST_F(MainThreadInbox, WhatIsPendingGoesWithItsWorld) {
  // The callback holds its own share of the flag, so the flag lives as long as either side needs
  // it.
  auto ran = std::make_shared<bool>(false);
  Inbox::Current().Post([ran] { *ran = true; }, 5);
  world.reset();
  world = std::make_unique<World>();
  // Ten frames exceed the delay of 5, so a callback carried over to the new world would show.
  Frames(10);
  EXPECT_FALSE(*ran);
}

}  // namespace
