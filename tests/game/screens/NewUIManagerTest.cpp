/*
 * Calls the functions of the NewUIManager singleton in scenes that ScoringFixture opens, covering
 * the steering choice, pause, bonus figures, the end of a delivery and the job list. Inputs are
 * stored preferences, timer fields and the accepted job, and results are read from preferences,
 * controller flags, pictures and on-screen texts. The delivery test depends on elapsed time, so
 * its waits must stay in order.
 */
#include <gtest/gtest.h>

#include "game/jobs/ScoringFixture.h"

namespace {

class SecondUiLayer : public ScoringFixture {
protected:
  NewUIManager& ui() { return *NewUIManager::instance; }
  bool Wheel() { return Controller().useSteeringWheel; }
};

// "con": 0 or missing turns the wheel off, 1 on, anything else leaves it.
TEST_F(SecondUiLayer, SteeringOrButtonsFollowsTheStoredChoice) {
  OpenDriving();
  struct Case {
    int con;  // -1: missing
    bool before;
    bool after;
  };
  // The value 2 appears with the wheel on and with it off; only the pair proves that the flag is
  // left alone and not forced to one state.
  for (const Case c : {Case{-1, true, false}, Case{0, true, false}, Case{1, false, true}, Case{2, true, true},
                       Case{2, false, false}}) {
    if (c.con < 0)
      PlayerPrefs::DeleteKey("con");
    else
      PlayerPrefs::SetInt("con", c.con);
    Controller().useSteeringWheel = c.before;
    ui().SteeringOrButtons();
    EXPECT_EQ(Wheel(), c.after) << "con " << c.con;
  }
}

TEST_F(SecondUiLayer, TheControlChoiceStoresConAndSwapsThePictures) {
  OpenDriving();
  auto picture = [&](const Ref<GameObject>& button) { return button->GetComponent<Image>()->sprite.get(); };
  ui().SteeringSelect();
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("con", -1), 1);
  EXPECT_EQ(picture(ui()._steeringButtons), ui()._swipeInages[1].get());
  EXPECT_EQ(picture(ui()._buttonsCOntrols), ui()._swipeInages[2].get());
  ui().ButtonControl();
  EXPECT_EQ(PlayerPrefs::GetInt("con", -1), 0);
  EXPECT_EQ(picture(ui()._steeringButtons), ui()._swipeInages[0].get());
  EXPECT_EQ(picture(ui()._buttonsCOntrols), ui()._swipeInages[3].get());
}

TEST_F(SecondUiLayer, PauseAndContinueSwitchTheImmediateGuiAndTheWheel) {
  OpenDriving();
  // Needed for the last check: with con at 0 or missing, the stored choice would leave the wheel
  // off after Continue.
  PlayerPrefs::SetInt("con", 1);
  ui().PausePannel();
  EXPECT_FALSE(GUI::enabled);
  EXPECT_FALSE(Wheel());
  ui().ContinuePauseButton();
  EXPECT_TRUE(GUI::enabled);
  EXPECT_TRUE(Wheel());
}

TEST_F(SecondUiLayer, TheFigureFunctionsReadTheAcceptedJob) {
  Take(1);
  const Missions& job = Job(0, 1);
  Timer().minutes = 1.0f;
  Timer().seconds = 30.5f;  // 90.5 s left of 300: 209.5 s used rounds to 210, half to even
  jobs()._trafficTickets = 3.0f;
  // The worked bonus only holds for a job of 300 s, so other job data stops the test here.
  ASSERT_EQ(job._timers, 300.0f);
  EXPECT_EQ(ui().CalculateTimeBonus(), 210.0f);
  // Three tickets cost 750, which is 250 for each.
  EXPECT_EQ(ui().trafficViolationPenalty(), 750.0f);
  EXPECT_EQ(ui().JobMoneyBonus(), job._cashPoints);
  EXPECT_EQ(ui().TDistanceBonus(), 200.0f);
  // The damage is a fraction of the job's pay: 0.5 charges half of it.
  pm().GoodsDamage = 0.5f;
  EXPECT_EQ(ui().GoodsDamageCharges(), 0.5f * job._cashPoints);
  EXPECT_FALSE(PlayerPrefs::HasKey("SecuredDrop")) << "only a charge of 0 runs its check";
}

TEST_F(SecondUiLayer, ContinueAfterADeliveryZeroesFiveCountersAndLeavesTheTotal) {
  Take(0);
  Finish(75.0f);
  Seconds(3.5f);
  ui().ContinueLevelCOmplete();
  Frames(1);
  for (const char* counter : {"_toytymBonus", "_dstb", "_jbInst", "_gdch", "_traffcVic"})
    EXPECT_EQ(Shown(counter), "$0") << counter;
  EXPECT_EQ(Shown("_totalrvnInst"), "$1365");
  EXPECT_EQ(FindObjectOfType<NewDropPoint>(), nullptr) << "its object goes with it";
  // The finish panel is still off 1.5 s after Continue and is on after 3.5 s, while the immediate
  // GUI is back by the first check.
  Seconds(1.5f);
  EXPECT_TRUE(GUI::enabled);
  EXPECT_FALSE(Obj("_levelCompletePannelFinishScreen").activeSelf());
  Seconds(2.0f);
  EXPECT_TRUE(Obj("_levelCompletePannelFinishScreen").activeSelf());
  EXPECT_EQ(TimerText(), "00 : 00");
}

TEST_F(SecondUiLayer, TheJobListPromptShowsTheCurrentCitysJobs) {
  OpenDriving();
  // City numbers count from 0, so 1 must list the jobs of Job(1, i) and not those of the first
  // city.
  jobs()._currentCityNo = 1;
  ui().LevelSelectScreenPrompt();
  for (int i = 0; i < 5; ++i) {
    const Missions& job = Job(1, i);
    const std::string n = std::to_string(i);
    EXPECT_EQ(Obj("PromptTitle" + n).GetComponent<Text>()->text, job._shipMentTitle);
    EXPECT_EQ(Obj("PromptPay" + n).GetComponent<Text>()->text, Format::Float(job._cashPoints));
    EXPECT_EQ(Obj("PromptRow" + n).GetComponent<MissionButtonScript>()->missionkey, static_cast<float>(job._keyIndex));
  }
}

}  // namespace
