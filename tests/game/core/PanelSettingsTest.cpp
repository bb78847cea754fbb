/*
 * Checks `PanelSettings`, the single call that takes a code and arranges panels, clock, pause
 * flag, steering and ads to match. One table runs the codes without a job from a state where every
 * panel is up, and a second covers codes 13 to 15, which store a control mode. The remaining tests
 * handle what also depends on a running job, the scene, the sliders or an earlier call. Lists of
 * panel names are compared in order, so expected names must follow the hiding order.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ads/publisher/DravoSdk.h"
#include "game/ManagerFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Names = std::vector<std::string>;

// The full set for codes 1, 21, 22 and 23. `QualityPanel` is missing on purpose: these codes must
// take it down.
const Names kHud{"PlayPanel", "TimerPanel", "MiniMap", "MinMapObj"};
const Names kGarage{"HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel"};

// Works on a copy, so the shared constants stay as they are. It can only append: codes 19 and 20
// show a panel that falls before `MinMapObj`, so their rows spell out the whole list.
Names With(Names names, std::initializer_list<const char*> more) {
  names.insert(names.end(), more.begin(), more.end());
  return names;
}

// An empty `timeScale` is not the same as 0: 0 demands a stopped clock, while empty demands that
// the test's own value survives.
struct CodeRow {
  int code;
  Names shown;                     // of the 23 panels and QualityPanel, in hiding order
  std::optional<float> timeScale;  // none: left as it was
  bool publisherAd = false;
};

// gtest finds this through the argument's namespace and uses it in failure messages; without it
// the row would be printed as raw bytes.
void PrintTo(const CodeRow& row, std::ostream* os) { *os << "code " << row.code; }

// Without a job running, in the driving scene, from a running game with every panel up.
const CodeRow kRows[] = {
    {0, With(kGarage, {"QualityPanel"}), {}},
    {1, kHud, {}},
    {2, {"QualityPanel"}, {}},
    {3, {"QualityPanel"}, {}},
    {4, {"PausePanel", "SettingPanel", "QualityPanel"}, 0.0f},
    {5, {"SettingPanel", "QualityPanel"}, {}, true},
    {6, {"TimeOutPanel", "QualityPanel"}, 0.0f, true},
    {7, {"GoodsPanel", "QualityPanel"}, 0.0f},
    {8, {"CompletePanel", "QualityPanel"}, {}, true},
    {9, {"JobPanel", "QualityPanel"}, {}},
    {10, {"StorePanel", "QualityPanel"}, {}},
    {11, {"InfoPanel", "HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel", "QualityPanel"}, {}},
    {12, {"QualityPanel"}, {}},
    {13, {"SettingPanel", "QualityPanel"}, {}},
    {14, {"SettingPanel", "QualityPanel"}, {}},
    {15, {"SettingPanel", "QualityPanel"}, {}},
    {16, {"ProfileTopPanel", "QualityPanel"}, {}},
    {17, {"QualityPanel"}, {}},
    {18, {"SettingPanel", "QualityPanel"}, {}},
    {19, {"PlayPanel", "TimerPanel", "MiniMap", "GoodsPanel", "MinMapObj"}, 1.0f},
    {20, {"PlayPanel", "TimerPanel", "MiniMap", "TimeOutPanel", "MinMapObj"}, 1.0f, true},
    {21, kHud, {}},
    {22, kHud, 1.0f},
    {23, kHud, 1.0f},
    {24, {"CityMapPanel", "QualityPanel"}, {}},
    {25, {"QualityPanel"}, {}},
    {26, {"LoadingScreen", "QualityPanel"}, {}},
    {-1, {"QualityPanel"}, {}},
    {27, {"QualityPanel"}, {}},
    {1000, {"QualityPanel"}, {}},
};

class PanelCode : public ManagerFixture, public ::testing::WithParamInterface<CodeRow> {};

// All panels are raised first, so one that a code fails to hide stands out. Codes without a set of
// their own (-1, 27 and 1000) still hide the 23 and leave just `QualityPanel` up.
TEST_P(PanelCode, HidesThe23PanelsThenShowsItsOwnSet) {
  const CodeRow& row = GetParam();
  Open("PlayOne");
  auto* sdk = GameObject::Create("DravoSdk")->AddComponent<DravoSdk>();
  for (const auto& name : Panels()) Obj(name).SetActive(true);
  Obj("QualityPanel").SetActive(true);
  // Not one of the 23, so it must still be up after every code.
  Obj("ExitPanel").SetActive(true);
  // No row expects a code to set 0.5, so finding it afterwards means the clock was left alone, and
  // 0 or 1 means it was set.
  Time::timeScale = 0.5f;
  // Serves as a marker: a value of 0 or more after the call counts as an ad request to the
  // publisher.
  sdk->curTime = -1.0f;

  pm().PanelSettings(row.code);

  EXPECT_EQ(Shown(With(Panels(), {"QualityPanel"})), row.shown);
  EXPECT_TRUE(On("ExitPanel"));
  EXPECT_EQ(Time::timeScale, row.timeScale.value_or(0.5f));
  EXPECT_EQ(sdk->curTime >= 0.0f, row.publisherAd);
  EXPECT_EQ(pm().PauseGame, row.code == 4);
  EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(AllCodes, PanelCode, ::testing::ValuesIn(kRows),
                         [](const auto& info) {
                           const int code = info.param.code;
                           // gtest allows only letters, digits and underscores in test names, so
                           // -1 becomes minus1.
                           return code < 0 ? "minus" + std::to_string(-code) : std::to_string(code);
                         });

class PanelSwitch : public ManagerFixture {};

TEST_F(PanelSwitch, TheDrivingHudClosesTheTutorialWhileItIsOn) {
  Open("PlayOne");
  Obj("TutorialPanel").SetActive(true);
  // With the flag at 0 the same code leaves the tutorial up, which also shows that `TutorialPanel`
  // is not among the panels hidden each time.
  pm().TutorialOn = 0;
  pm().PanelSettings(1);
  EXPECT_TRUE(On("TutorialPanel"));

  pm().TutorialOn = 1;
  pm().PanelSettings(1);
  for (const char* t : {"TutorialPanel", "StartTut", "AcceleratorTut", "TrailerTut", "MapTut", "NewTut"})
    EXPECT_FALSE(On(t)) << t;
}

TEST_F(PanelSwitch, TheInfoCodeTogglesTheInfoPage) {
  Open("garage");
  pm().PanelSettings(11);
  EXPECT_TRUE(On("InfoPanel"));
  // In the table `InfoPanel` is up before code 11 and still up after it, so a single call does not
  // simply flip what is on screen; here it is the second call that closes the page.
  pm().PanelSettings(11);
  EXPECT_FALSE(On("InfoPanel"));
  EXPECT_TRUE(On("HomeGarage"));
}

// `pausedBefore` is both input and expectation: the pause page must come up beside the settings
// exactly when the game was paused.
struct ControlRow {
  const char* scene;
  int code;
  bool pausedBefore;
  bool steeringBefore;
  int stored;
  Names markersOn;
  bool steeringAfter;
  float shacheX;  // starts at 7
};

void PrintTo(const ControlRow& row, std::ostream* os) { *os << row.scene << " code " << row.code; }

class ControlCode : public ManagerFixture, public ::testing::WithParamInterface<ControlRow> {};

TEST_P(ControlCode, StoresTheModeAndSetsMarkersSteeringAndTheControlGroup) {
  const ControlRow& row = GetParam();
  Open(row.scene);
  pm().PauseGame = row.pausedBefore;
  pm().SteeringGet = row.steeringBefore;
  // y and z get values of their own so that the check shows only x being moved.
  Obj("shache").transform()->SetLocalPosition({7, 8, 9});

  pm().PanelSettings(row.code);

  EXPECT_EQ(PlayerPrefs::GetInt("ControlsSet"), row.stored);
  EXPECT_EQ(Shown({"SteerOn", "TouchOn", "AccelerometerOn"}), row.markersOn);
  EXPECT_EQ(pm().SteeringGet, row.steeringAfter);
  EXPECT_EQ(Obj("shache").transform()->localPosition(), glm::vec3(row.shacheX, 8, 9));
  EXPECT_TRUE(On("SettingPanel"));
  EXPECT_EQ(On("PausePanel"), row.pausedBefore);
}

// Codes 13, 14 and 15 store 1, 2 and 3 in every scene, but the garage rows keep steering off and x
// at 7. In the driving scene code 15 turns steering on and moves x from 7 to -500. The Home row
// shows that the move is not limited to driving.
INSTANTIATE_TEST_SUITE_P(
    Modes, ControlCode,
    ::testing::Values(ControlRow{"PlayOne", 13, false, false, 1, {"TouchOn"}, true, 400},
                      ControlRow{"garage", 13, true, false, 1, {"TouchOn"}, false, 7},
                      ControlRow{"PlayOne", 14, true, true, 2, {"SteerOn"}, false, 400},
                      ControlRow{"Home", 14, false, true, 2, {"SteerOn"}, false, 400},
                      ControlRow{"PlayOne", 15, false, true, 3, {"AccelerometerOn"}, true, -500},
                      ControlRow{"garage", 15, false, false, 3, {"AccelerometerOn"}, false, 7}));

TEST_F(PanelSwitch, GoodsLostPausesOnlyWhenAJobRunsAndTheGoodsAreGone) {
  Open("PlayOne");
  auto* sdk = GameObject::Create("DravoSdk")->AddComponent<DravoSdk>();
  pm().MissionActive = true;
  pm().SteeringGet = true;
  // Lowered by hand, since this test needs to see it stay down at first and come up once the goods
  // are gone.
  Obj("QualityPanel").SetActive(false);
  sdk->curTime = -1.0f;

  // 40 is left, so the clock, steering and ad marker keep their values even though a job is
  // running. The second call differs only in the slider standing at 0, and that alone stops the
  // game.
  pm().GoodsDamageSlider->SetValue(40);
  pm().PanelSettings(19);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(pm().SteeringGet);
  EXPECT_FALSE(On("QualityPanel"));
  EXPECT_LT(sdk->curTime, 0.0f);
  EXPECT_EQ(Shown(Panels()), (Names{"PlayPanel", "TimerPanel", "MiniMap", "GoodsPanel", "MinMapObj"}));

  pm().GoodsDamageSlider->SetValue(0);
  pm().PanelSettings(19);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_FALSE(pm().SteeringGet);
  EXPECT_TRUE(On("QualityPanel"));
  EXPECT_GE(sdk->curTime, 0.0f);
}

TEST_F(PanelSwitch, TimeOutWithAJobRunningPausesWithTheGoodsShown) {
  Open("PlayOne");
  pm().MissionActive = true;
  Obj("QualityPanel").SetActive(false);

  pm().PanelSettings(20);
  // Without a job the table expects 1 for the same code, so the running job is what stops the
  // clock.
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(On("QualityPanel"));
  EXPECT_TRUE(On("TimeOutPanel"));

  pm().PanelSettings(21);
  // In the table code 21 takes this panel down while the clock runs; here the clock stands at 0
  // and the panel stays.
  EXPECT_TRUE(On("QualityPanel"));
  EXPECT_EQ(Time::timeScale, 0.0f);  // 21 does not resume
}

TEST_F(PanelSwitch, TheTimeExtensionLoadsAQuarterOfTheJobsSecondsAsMinutes) {
  Open("PlayOne");
  NewGameManager::instance->_currMissionIndex = 1;  // 300 s
  pm().PanelSettings(23);
  EXPECT_EQ(TImerScript::instance->minutes, 75.0f);

  // No such job: the countdown keeps its minutes.
  NewGameManager::instance->_currMissionIndex = 9;
  // The first call left 75 here, so a fresh 3 is needed to show that the second call wrote
  // nothing.
  TImerScript::instance->minutes = 3;
  pm().PanelSettings(23);
  EXPECT_EQ(TImerScript::instance->minutes, 3.0f);
  EXPECT_EQ(Shown(Panels()), kHud);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PanelSwitch, TheTimeExtensionInASceneWithoutCountdownOnlyResumes) {
  // Opened first so that a countdown exists and then goes away with its scene. Code 23 must cope
  // with the empty instance and still set the clock going.
  Open("PlayOne");
  Open("Home");
  ASSERT_FALSE(TImerScript::instance);  // the driving scene's countdown is gone with it
  Time::timeScale = 0.0f;
  pm().PanelSettings(23);
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(PanelSwitch, RefuelAddsHalfTheClockBarUpToItsMaximum) {
  Open("PlayOne");
  // The range matters because its upper end is the cap.
  pm().FuelSlider->SetRange(0, 100);
  pm().FuelSlider->SetValue(10);
  pm().PanelSettings(22);
  EXPECT_EQ(pm().FuelSlider->value(), 60.0f);
  // The first call added 50, and the same again would give 110, so the slider holds it at 100.
  pm().PanelSettings(22);
  EXPECT_EQ(pm().FuelSlider->value(), 100.0f);
}

TEST_F(PanelSwitch, TheShopCodeOpensTheVehiclePanelOnlyInTheShopScene) {
  Open("Home");
  pm().PanelSettings(16);
  // `Panels()` does not contain `QualityPanel`, so this comparison says nothing about it. The
  // names come in hiding order, not in the order the code shows them.
  EXPECT_EQ(Shown(Panels()), (Names{"ProfileTopPanel", "TruckPanel"}));

  Open("garage");
  pm().PanelSettings(16);
  EXPECT_EQ(Shown(Panels()), (Names{"ProfileTopPanel"}));
}

}  // namespace
