/*
 * Checks clocks, fixed steps, coroutines and calls delayed by name, all of which run on scaled
 * game time. One component, built afresh for each test, records its progress in a list and two
 * counters. The tests advance frames of 1/60 s and read these back, with time limits set a little
 * before or after the deadline.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"

namespace {

class Seq : public Behaviour {
public:
  std::vector<std::string> steps;
  int fixed = 0, ticks = 0;
  void FixedUpdate() override { ++fixed; }
  Sequence Timed() {
    steps.push_back("begin");
    co_await WaitForSeconds{1.0f};
    steps.push_back("after 1s");
    co_await NextFrame{};
    steps.push_back("next frame");
  }
  Sequence Inner() {
    steps.push_back("inner");
    co_await WaitForSeconds{0.5f};
    steps.push_back("inner done");
  }
  Sequence Outer() {
    co_await Inner();
    steps.push_back("outer done");
  }
  Sequence Faulty() {
    co_await NextFrame{};
    throw std::out_of_range("index 7 out of range");
  }
  void Tick() { ++ticks; }
  void StopTicking() {
    ++ticks;
    // Cancels its own repetition while being called, so the list of pending calls changes during
    // its own dispatch.
    CancelInvoke("StopTicking");
  }
  const MethodTable& Methods() const override {
    // Takes plain methods and ones that return a Sequence alike; calling "Timed" by name starts it
    // as a coroutine.
    static const MethodTable t =
        MethodTable().Add("Tick", &Seq::Tick).Add("StopTicking", &Seq::StopTicking).Add("Timed", &Seq::Timed);
    return t;
  }
};

class TimeTest : public TestWorld {
protected:
  Seq* s = nullptr;
  void SetUp() override {
    TestWorld::SetUp();
    Build([&] { s = GameObject::Create("seq")->AddComponent<Seq>(); });
  }
};

TEST_F(TimeTest, FixedStepsRunEveryFiftiethOfASecondAndStopAtTimeScaleZero) {
  Seconds(1.0f);
  EXPECT_NEAR(s->fixed, 50, 1);
  Time::timeScale = 0.0f;
  const int before = s->fixed;
  Seconds(1.0f);
  EXPECT_EQ(s->fixed, before);
  Time::timeScale = 1.0f;
  // At 0.02 s a step, 25 steps would be due; the cap lets 5 run.
  world->Step(0.5f);  // a long frame runs at most five steps
  EXPECT_EQ(s->fixed, before + 5);
}

TEST_F(TimeTest, ClocksFollowTheTimeScale) {
  Time::timeScale = 0.5f;
  Seconds(2.0f);
  EXPECT_NEAR(Time::time, 1.0, 1e-3);
  EXPECT_NEAR(Time::unscaledTime, 2.0, 1e-3);
  // Frames are counted whatever the scale: 2 s at 60 a second.
  EXPECT_EQ(Time::frameCount, 120);
}

TEST_F(TimeTest, WaitsRunInScaledGameTime) {
  s->StartCoroutine(s->Timed());
  EXPECT_EQ(s->steps, std::vector<std::string>{"begin"});  // runs at once to its first wait
  // Covers 59 frames, about 0.983 s, just short of the wait.
  Seconds(0.98f);
  EXPECT_EQ(s->steps.size(), 1u);
  Time::timeScale = 0.0f;
  Seconds(3.0f);
  EXPECT_EQ(s->steps.size(), 1u);
  Time::timeScale = 1.0f;
  Frames(1);  // the 60th frame reaches 1 s of game time
  EXPECT_EQ(s->steps.size(), 2u);
  Frames(1);
  EXPECT_EQ(s->steps.back(), "next frame");
  EXPECT_EQ(world->sequenceCount(), 0u);
}

TEST_F(TimeTest, DeactivatingTheObjectEndsItsSequencesForGood) {
  s->StartCoroutine(s->Timed());
  s->gameObject()->SetActive(false);
  // Switching back on doesn't resume the sequence, though 2 s would be ample for its wait.
  s->gameObject()->SetActive(true);
  Seconds(2.0f);
  EXPECT_EQ(s->steps, std::vector<std::string>{"begin"});
}

TEST_F(TimeTest, DisablingOnlyTheComponentKeepsItsSequences) {
  s->StartCoroutine(s->Timed());
  s->SetEnabled(false);
  Seconds(1.2f);
  EXPECT_EQ(s->steps.size(), 3u);
}

TEST_F(TimeTest, AwaitedSequenceResumesItsCaller) {
  s->StartCoroutine(s->Outer());
  Seconds(0.6f);
  EXPECT_EQ(s->steps, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(TimeTest, FaultEndsTheSequenceWithAnErrorLine) {
  s->StartCoroutine(s->Faulty());
  // The first wait ends within these frames, and the exception is logged, not passed on to the
  // caller.
  Frames(2);
  EXPECT_TRUE(Logged("sequence of seq: index 7 out of range"));
  EXPECT_EQ(world->sequenceCount(), 0u);
}

TEST_F(TimeTest, StartingOnAnInactiveObjectStartsNothing) {
  s->gameObject()->SetActive(false);
  EXPECT_EQ(s->StartCoroutine(s->Timed()), 0);
  // Timed() was already called to make the argument, so the empty list also shows that its body
  // doesn't run until started.
  EXPECT_TRUE(s->steps.empty());
}

TEST_F(TimeTest, DelayedCallsFireInGameTimeEvenWhileInactive) {
  s->Invoke("Tick", 0.5f);
  EXPECT_TRUE(s->IsInvoking("Tick"));
  s->gameObject()->SetActive(false);
  Seconds(0.45f);
  EXPECT_EQ(s->ticks, 0);
  Seconds(0.1f);
  EXPECT_EQ(s->ticks, 1);
  EXPECT_FALSE(s->IsInvoking("Tick"));
}

TEST_F(TimeTest, RepeatingCallsRepeatUntilCancelled) {
  s->InvokeRepeating("Tick", 0.0f, 0.25f);
  Seconds(1.01f);
  // Due at 0, 0.25, 0.5, 0.75 and 1.0 s; the extra 0.01 s keeps the fifth clear of rounding.
  EXPECT_EQ(s->ticks, 5);
  s->CancelInvoke("Tick");
  Seconds(1.0f);
  EXPECT_EQ(s->ticks, 5);
  s->InvokeRepeating("StopTicking", 0.1f, 0.1f);  // cancels itself from inside
  Seconds(1.0f);
  // The 5 earlier ticks plus a single one, as the call cancelled itself the first time.
  EXPECT_EQ(s->ticks, 6);
}

TEST_F(TimeTest, UnknownDelayedCallIsAnErrorAndCallsByNameStartSequences) {
  s->Invoke("Missing", 0.1f);
  // Refused at once with a logged error, so nothing is left pending.
  EXPECT_FALSE(s->IsInvoking("Missing"));
  EXPECT_FALSE(Log::Entries().empty());
  s->SendMessage("Timed");
  EXPECT_EQ(s->steps, std::vector<std::string>{"begin"});
}

TEST_F(TimeTest, DestroyedTargetDropsItsDelayedCalls) {
  s->Invoke("Tick", 0.1f);
  Object::Destroy(s->gameObject());
  Frames(1);
  Seconds(0.5f);
  EXPECT_EQ(world->invokeCount(), 0u);
}

}  // namespace
