/*
 * Checks how the counters of the result page bring their text to a target amount. A test sets the
 * target and raises the start flag, runs frames and reads the label. The total climbs by frame
 * time, while the other counters tested take the target in one frame and lower the flag in the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "game/jobs/ResultCounter.h"

namespace {

class Counters : public TestWorld {
protected:
  template <class C>
  C* Make() {
    C* counter = nullptr;
    Build([&] {
      GameObject* label = GameObject::Create("Label");
      label->AddComponent<Text>();
      counter = label->AddComponent<C>();
    });
    // One frame lets the counter start and write its first text before a test looks at it.
    Frames(1);
    return counter;
  }
  static std::string Shown(const ResultCounter& c) { return c._thistext->text; }
  static void Set(ResultCounter& c, float target) {
    c._earnedRewards = target;
    c._startCounter = true;
  }
  // Every jumping counter: the target in the first frame, the flag down in the second; a negative
  // target keeps its sign except on the goods-damage counter.
  template <class C>
  void JumpsAndWrites(C* counter, const char* negative) {
    Set(*counter, 250.5f);
    Frames(1);
    EXPECT_EQ(Shown(*counter), "$250.5");
    EXPECT_TRUE(counter->_startCounter);
    Frames(1);
    EXPECT_FALSE(counter->_startCounter);
    Set(*counter, -20.0f);
    Frames(1);
    EXPECT_EQ(Shown(*counter), negative);
  }
};

TEST_F(Counters, TheTotalCountsUpByFrameTimeAndIsTakenBackToItsTarget) {
  auto* total = Make<TotalRevenueBonus>();
  EXPECT_TRUE(Logged("$"));
  Set(*total, 1000.0f);
  std::vector<std::string> shown;
  // The step is 9000 a second, so a default frame adds 150. The seventh frame overshoots to 1050,
  // and that is shown; the eighth takes it back to 1000.
  for (int i = 0; i < 9; ++i) {
    Frames(1);
    shown.push_back(Shown(*total));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"$150", "$300", "$450", "$600", "$750", "$900", "$1050", "$1000",
                                             "$1000"}));
  EXPECT_FALSE(total->_startCounter);

  // At 30 frames a second the step is 300; below 1/9000 s a frame adds nothing.
  Set(*total, 1500.0f);
  Frames(1, 1.0f / 30.0f);
  EXPECT_EQ(Shown(*total), "$1300");
  // A frame this short is worth 9000 / 10000 = 0.9, which is cut to 0, so the count stands still
  // below its target of 1500.
  Frames(3, 1.0f / 10000.0f);
  EXPECT_EQ(Shown(*total), "$1300");

  // A smaller new target shows at once.
  Set(*total, 200.0f);
  Frames(1);
  EXPECT_EQ(Shown(*total), "$200");
}

TEST_F(Counters, JumpingCountersTakeTheirTargetAtOnceAndOnlyGoodsDamageDropsTheSign) {
  JumpsAndWrites(Make<TotalTImeBonus>(), "$-20");
  JumpsAndWrites(Make<DistanceBonus>(), "$-20");
  JumpsAndWrites(Make<JobMoneyBonus>(), "$-20");
  JumpsAndWrites(Make<TrafficViolationCharges>(), "$-20");
  JumpsAndWrites(Make<GoodDamageCharges>(), "$20");
}

TEST_F(Counters, AnIdleCounterKeepsWritingItsValueAndTheEditorShortcutShowsTheTarget) {
  auto* money = Make<JobMoneyBonus>();
  EXPECT_EQ(Shown(*money), "$0");
  money->_rewards = 7.0f;
  money->_thistext->text = "scribbled";
  // The flag was never raised, yet the frame replaces the text with the current value.
  Frames(1);
  EXPECT_EQ(Shown(*money), "$7");

  money->_earnedRewards = 42.0f;
  money->_dbgTest = true;
  // The shortcut copies the target into _rewards and clears itself within one frame, without the
  // start flag.
  Frames(1);
  EXPECT_FALSE(money->_dbgTest);
  EXPECT_EQ(money->_rewards, 42.0f);
  EXPECT_EQ(Shown(*money), "$42");
}

}  // namespace
