/*
 * Checks which buttons a finger can reach on the pages of the three scenes and which are blocked
 * by something lying over them. Reach is decided by what a tap at the button's centre would land
 * on, not just by whether the button is shown. A table covers the pages: each row opens a scene,
 * lets it settle, takes its steps and then tests two lists of names. The tests after it bring up
 * the job page or start a timed job, then stop the clock or let it run out, and look at what is
 * left in reach.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "game/core/PlayManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/VehicleController.h"

namespace {

using Names = std::vector<std::string>;

// Serves both ways: as the buttons in reach while driving and as those that must be blocked under
// the settings, exit and time-out pages. The bare names work only while each occurs once in the
// driving scene, since Find throws otherwise.
const Names kHudButtons{"PanelSettings4Button", "GarageToSettingsButton", "ExitOnButtonButton", "GearChangeButton",
                        "GoOnButton",           "GoBackButton",           "HandBreackButtonButton", "HornPlayButton",
                        "HeadLightClickONButton", "TurnLeftButton",       "TurnRightButton",    "TurnBothOnButton",
                        "MapClickButton",       "StartShowButton",        "ChangeCameraButton"};
const Names kHeaderButtons{"HomeCallButton", "PanelSettings18Button", "GarageToStoreButton", "GarageToSettingsButton",
                           "ExitOnButtonButton"};

// The table's lambdas lie outside the class and can't call the fixture's protected Tap and
// Seconds, so the public Press and Wait pass the calls on.
class TapRule : public SceneFixture {
public:
  // Page steps for the table: each is itself a tap a player could make.
  void Press(const std::string& name) { Tap(name); }
  void Wait(float seconds) { Seconds(seconds); }

protected:
  // The driving scene with job 0 of the first city running on its clock.
  void StartJob() {
    Open("PlayOne");
    Seconds(1.5f);
    GameObject* station = &Find("MissionTrigger0");
    // Puts the vehicle on the station's trigger instead of driving there; the frames and the 0.6 s
    // that follow let the job page come up, without which AcceptButton0 couldn't be tapped.
    PlayManager::instance->playerIns->GetComponent<VehicleController>()->Place(station->transform()->position(),
                                                                              station->transform()->rotation());
    Frames(2);
    Seconds(0.6f);
    Tap("AcceptButton0");
    Frames(2);
    Seconds(1.0f);
    // 239 s left, 3 * 60 + 59, about a second after the job was accepted. The tests below compare
    // with this same text to see whether the clock has stood still.
    ASSERT_EQ(Find("TImerScript").GetComponent<Text>()->text, "03 : 59");
  }

  // The key, then the quit dialog it also opens closed, so the exit menu is in reach.
  void BackKey() {
    Input::SetKey(KeyCode::Escape, true);
    Frames(1);
    Input::SetKey(KeyCode::Escape, false);
    Frames(1);
    Tap("UnShowUIButton");
  }

  void ExpectTappable(const Names& names) {
    for (const auto& name : names) {
      EXPECT_TRUE(Shown(name)) << name;
      // Shown and Covered are separate questions: a button may be active in the scene and still
      // lie under another page, so both are asked.
      EXPECT_FALSE(Covered(name)) << name << " is covered by " << (Under(name) ? Under(name)->Path() : "nothing");
    }
  }
  void ExpectCovered(const Names& names) {
    for (const auto& name : names) EXPECT_TRUE(Covered(name)) << name;
  }
};

// ---- what a player reaches on each page

struct PageRow {
  const char* what;
  const char* scene;
  std::function<void(TapRule&)> open;
  Names tappable;
  Names covered;
};

void PrintTo(const PageRow& row, std::ostream* os) { *os << row.what; }

class EachPage : public TapRule, public ::testing::WithParamInterface<PageRow> {};

TEST_P(EachPage, ShowsItsButtonsInReachAndCoversWhatLiesUnder) {
  const PageRow& row = GetParam();
  Open(row.scene);
  // Runs before the row's own steps, so a row that waits 0.5 s after its tap is judged about 2 s
  // after the scene opened.
  Seconds(1.5f);
  row.open(*this);
  ExpectTappable(row.tappable);
  ExpectCovered(row.covered);
}

Names Join(Names a, const Names& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EachPage,
    ::testing::Values(
        PageRow{"garage_menu", "garage", [](TapRule&) {},
                {"SceneThreeButton", "SceneThree_nextButton", "PanelSettings10Button", "PanelSettings18Button",
                 "PanelSettings11Button", "QuitGameButton", "GamelinkButton", "MoreGamesButton", "SceneOneButton",
                 "GarageToStoreButton", "GarageToSettingsButton", "ExitOnButtonButton", "GetPlayerProfileButton"},
                {}},
        PageRow{"garage_info", "garage", [](TapRule& t) { t.Press("PanelSettings11Button"); t.Wait(0.5f); },
                {"InfoActiveButton", "PageToHomeButton", "DoResetButton"},
                {"SceneThreeButton", "PanelSettings11Button", "QuitGameButton"}},
        PageRow{"garage_settings", "garage", [](TapRule& t) { t.Press("GarageToSettingsButton"); t.Wait(0.5f); },
                {"SettingsToGarageButton", "ResetSaveDataButton", "SaveDataCheckButton", "SettingPanel/ExitToGameButton",
                 "PanelSettings13Button", "PanelSettings14Button", "PanelSettings15Button", "PlayMusicButton"},
                {"SceneThreeButton", "GarageToSettingsButton", "GetPlayerProfileButton"}},
        PageRow{"garage_store", "garage", [](TapRule& t) { t.Press("GarageToStoreButton"); t.Wait(0.5f); },
                {"PanelSettings0Button", "StoreToGarageButton"},
                {}},
        PageRow{"garage_exit_menu", "garage", [](TapRule& t) { t.Press("ExitOnButtonButton"); t.Wait(0.5f); },
                {"ExitMenu0/ExitToGameButton"},
                {"SceneThreeButton", "GarageToSettingsButton"}},
        PageRow{"shop", "Home", [](TapRule&) {},
                Join(kHeaderButtons, {"DriveButton", "TruckNextButton", "TruckPrevButton", "WatchVideoFreeGoldButton"}),
                {}},
        PageRow{"shop_vehicle_for_sale", "Home", [](TapRule& t) { t.Press("TruckNextButton"); t.Wait(0.1f); },
                {"BuyTruckButton", "TruckNextButton", "TruckPrevButton"}, {}},
        // Not enough money: the prompt's dim takes the shop's taps until it closes.
        PageRow{"no_coin_prompt", "Home",
                [](TapRule& t) {
                  t.Press("TruckNextButton");
                  t.Wait(0.1f);
                  // Press fails on a button that is out of reach, so the step to the vehicle for
                  // sale has to come first.
                  t.Press("BuyTruckButton");
                  t.Wait(0.1f);
                },
                {"PromptToStoreButton", "NoCoinCloseButton"}, {"BuyTruckButton", "TruckNextButton", "TruckPrevButton"}},
        PageRow{"city_map", "Home", [](TapRule& t) { t.Press("DriveButton"); t.Wait(0.5f); },
                Join(kHeaderButtons, {"SelectPoint0Button", "SelectPoint1Button", "SelectPoint2Button",
                                      "SelectPoint3Button", "SceneTwoButton", "CityMapToGarageButton",
                                      "MapToGarageButton"}),
                {"DriveButton"}},
        // The second of load from the shop to the drive: nothing can be tapped through the loading screen.
        PageRow{"loading_the_drive", "Home",
                [](TapRule& t) {
                  t.Press("DriveButton");
                  t.Wait(0.5f);
                  t.Press("SceneTwoButton");
                  // Stops about halfway: the load takes around a second, and a longer wait would
                  // test the driving scene instead of the loading screen.
                  t.Wait(0.5f);
                },
                {"LoadingImageButton"}, Join(kHeaderButtons, {"SceneTwoButton", "SelectPoint0Button"})},
        PageRow{"driving_hud", "PlayOne", [](TapRule&) {}, kHudButtons, {}},
        PageRow{"pause_page", "PlayOne", [](TapRule& t) { t.Press("PanelSettings4Button"); t.Wait(0.5f); },
                {"GameContinueButton", "PausePanel/RetryButton", "SceneThreeButton", "PausePanel/HomeCallButton",
                 "PanelSettings13Button", "SettingPanel/ExitToGameButton", "PlayMusicButton"},
                {}},
        PageRow{"hud_settings", "PlayOne", [](TapRule& t) { t.Press("GarageToSettingsButton"); t.Wait(0.5f); },
                {"GameContinueButton", "PausePanel/RetryButton", "PanelSettings14Button", "SettingPanel/ExitToGameButton"},
                kHudButtons},
        PageRow{"hud_exit_menu", "PlayOne", [](TapRule& t) { t.Press("ExitOnButtonButton"); t.Wait(0.5f); },
                {"ExitMenu0/ExitToGameButton"}, kHudButtons}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- the faults the rule mends

TEST_F(TapRule, TheHudSettingsButtonPressedTwiceLeavesThePausePageUpAndTheClockStill) {
  StartJob();
  Tap("PlayPanel/GarageToSettingsButton");
  EXPECT_EQ(Time::timeScale, 0.0f);
  // The second press is checked as a covered button, since Tap itself fails when something lies
  // over its target.
  EXPECT_TRUE(Covered("PlayPanel/GarageToSettingsButton"));

  Seconds(5.0f);
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(Time::timeScale, 0.0f);
  // With the clock running, 5 s would have brought 03 : 59 down to 03 : 54.
  EXPECT_EQ(Find("TImerScript").GetComponent<Text>()->text, "03 : 59");
}

TEST_F(TapRule, AfterTheBackKeyOrTheExitButtonTheHudSettingsButtonIsCovered) {
  for (const char* way : {"back key", "exit button"}) {
    SCOPED_TRACE(way);
    // Reopens the scene and takes the job anew, so the second way also starts at 03 : 59 although
    // the first ended with the time scale at 0.
    StartJob();
    if (std::string(way) == "back key")
      BackKey();
    else
      Tap("PlayPanel/ExitOnButtonButton");
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(Covered("PlayPanel/GarageToSettingsButton"));
    Seconds(5.0f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(Find("TImerScript").GetComponent<Text>()->text, "03 : 59");
  }
}

TEST_F(TapRule, OverTheJobPageOnlyTheHudsPauseSettingsAndExitStayInReach) {
  Open("PlayOne");
  Seconds(1.5f);
  // Same way onto the station as in StartJob, but it stops before the job is accepted, because
  // this test needs the job page still open.
  GameObject* station = &Find("MissionTrigger0");
  PlayManager::instance->playerIns->GetComponent<VehicleController>()->Place(station->transform()->position(),
                                                                            station->transform()->rotation());
  Frames(2);
  Seconds(0.6f);
  ASSERT_TRUE(Shown("JobPanel"));
  ExpectTappable({"missionButArray0", "AcceptButton0", "AcceptButton4", "DeclineMissionButton",
                  "PanelSettings4Button", "GarageToSettingsButton", "ExitOnButtonButton"});
  ExpectCovered({"GoOnButton", "GearChangeButton", "HornPlayButton"});
}

TEST_F(TapRule, TheTimeOutPageCoversTheHudAndLeavesThroughTheLoadingScreen) {
  StartJob();
  // 239 s were left, so 240 s take the clock past its end.
  Seconds(240.0f);
  ASSERT_TRUE(Shown("TimeOutPanel"));
  ExpectCovered(kHudButtons);
  ExpectTappable({"TimeOutPanel/RetryButton", "TimeOutPanel/HomeCallButton"});

  Tap("TimeOutPanel/HomeCallButton");
  EXPECT_TRUE(Shown("LoadingScreen"));
  // Read once before the garage loads and once after: it must be 0 as soon as the button is tapped
  // and stay so.
  EXPECT_EQ(PlayerPrefs::GetInt("ThisScene"), 0);
  Frames(3);
  EXPECT_EQ(Scene(), "garage");
  EXPECT_EQ(PlayerPrefs::GetInt("ThisScene"), 0);
  EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
