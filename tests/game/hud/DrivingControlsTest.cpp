#include <gtest/gtest.h>

#include "CaseNames.h"
#include "game/audio/SoundManager.h"
#include "game/hud/DrivingFixture.h"
#include "platform/media/AudioSource.h"
#include "platform/physics/Rigidbody.h"

namespace {

class DrivingControls : public DrivingFixture {
protected:
  // The camera start-up hands the bus over after a second.
  void Drive() {
    Seconds(1.1f);
    ASSERT_TRUE(bus().canControl && bus().engineRunning);
  }
  std::vector<bool> Markers() { return {On(pm().SteerOn), On(pm().TouchOn), On(pm().AccelerometerOn)}; }
};

struct ModeRow {
  int stored;  // -1: no "ControlsSet" yet
  std::vector<bool> markers;  // SteerOn, TouchOn, AccelerometerOn
  bool wheel, tilt, steeringGet;
};
void PrintTo(const ModeRow& row, std::ostream* os) {
  if (row.stored < 0)
    *os << "nothing stored";
  else
    *os << "stored " << row.stored;
}

class ControlsRestore : public DrivingControls, public ::testing::WithParamInterface<ModeRow> {};

// The stored control mode comes back at the start of each drive; an unknown one changes nothing,
// and the first drive only stores the buttons mode.
TEST_P(ControlsRestore, SetsMarkersAndSteeringSwitches) {
  const ModeRow& row = GetParam();
  Open();
  if (row.stored >= 0) PlayerPrefs::SetInt("ControlsSet", row.stored);
  pm().SteerOn->SetActive(false);
  pm().TouchOn->SetActive(true);
  pm().AccelerometerOn->SetActive(true);
  bus().useSteeringWheel = true;
  bus().useTiltSteering = true;
  pm().SteeringGet = true;

  pm().CheckControls();
  EXPECT_EQ(Markers(), row.markers);
  EXPECT_EQ(bus().useSteeringWheel, row.wheel);
  EXPECT_EQ(bus().useTiltSteering, row.tilt);
  EXPECT_EQ(pm().SteeringGet, row.steeringGet);
  EXPECT_EQ(PlayerPrefs::GetInt("ControlsSet"), row.stored >= 0 ? row.stored : 2);
}

INSTANTIATE_TEST_SUITE_P(Stored, ControlsRestore,
                         ::testing::Values(ModeRow{-1, {false, true, true}, true, true, true},
                                           ModeRow{1, {true, false, false}, true, false, true},
                                           ModeRow{2, {true, false, false}, false, false, false},
                                           ModeRow{3, {false, false, true}, false, true, false},
                                           ModeRow{5, {false, true, true}, true, true, true}),
                         PrintedCaseName{});

// The settings page's three control options set the bus's steering switches in the driving scene.
TEST_F(DrivingControls, TheControlOptionsSetTheSteeringSwitches) {
  Open();
  struct Row {
    int code;
    bool wheel, tilt;
  };
  for (Row row : {Row{15, false, true}, Row{13, true, false}, Row{14, false, false}}) {
    pm().PanelSettings(row.code);
    EXPECT_EQ(bus().useSteeringWheel, row.wheel) << row.code;
    EXPECT_EQ(bus().useTiltSteering, row.tilt) << row.code;
  }
}

// Every frame the on-screen wheel steers only while allowed and not paused.
TEST_F(DrivingControls, TheWheelSwitchFollowsSteeringGetAndThePause) {
  Open();
  pm().SteeringGet = true;
  Frames(1);
  EXPECT_TRUE(bus().useSteeringWheel);
  pm().PausePanel->SetActive(true);
  Frames(1);
  EXPECT_FALSE(bus().useSteeringWheel);
}

TEST_F(DrivingControls, PlayGameTogglesBetweenDrivingAndSelection) {
  shape.preview = false;  // no start-up: this test hands the bus over itself
  Open();
  pm().PlayGame();
  EXPECT_TRUE(bus().canControl && bus().engineRunning);
  EXPECT_EQ(cameras().cameraChangeCount, 0);  // the chase view
  pm().PlayGame();
  EXPECT_FALSE(bus().canControl);
  EXPECT_FALSE(bus().engineRunning);
  EXPECT_TRUE(VehicleChange::instance->selectScreen);
}

TEST_F(DrivingControls, GearsSwitchTheIndicatorsTheOnePedalReads) {
  Open();
  Drive();
  pm().GearChange();
  EXPECT_TRUE(On(pm().GBI));
  EXPECT_FALSE(On(pm().GFI));
  EXPECT_FALSE(pm().GearUp);
  pm().GearChange();
  EXPECT_TRUE(On(pm().GFI));
  EXPECT_TRUE(pm().GearUp);

  // Neither on: the change goes to forward gear.
  pm().GFI->SetActive(false);
  pm().GearChange();
  EXPECT_TRUE(On(pm().GFI));
  EXPECT_FALSE(On(pm().GBI));

  // Forward gear drives on the pedal; reverse gear makes the same pedal brake.
  bus().SetPedal(1.0f);
  Seconds(3.0f);
  const float moving = bus().speed();
  EXPECT_GT(moving, 20.0f);
  pm().GoBack();
  Seconds(1.0f);
  EXPECT_LT(bus().speed(), moving - 20.0f);
  pm().GoOn();
  EXPECT_TRUE(pm().GearUp);
}

// The handbrake freezes the position on all three axes (14) and leaves the rotation free.
TEST_F(DrivingControls, TheHandbrakeHoldsTheBusUntilReleased) {
  Open();
  Drive();
  Rigidbody& body = *bus().body();
  pm().HandBreackButton();
  EXPECT_TRUE(Lit(pm().HandBrake_UI));
  EXPECT_EQ(body.constraints, 14);

  const glm::vec3 at = bus().transform()->position();
  bus().SetPedal(1.0f);
  Seconds(2.0f);
  EXPECT_EQ(bus().transform()->position(), at);

  pm().HandBreackButton();
  EXPECT_FALSE(Lit(pm().HandBrake_UI));
  EXPECT_EQ(body.constraints, 0);
  Seconds(1.0f);
  EXPECT_GT(glm::distance(bus().transform()->position(), at), 1.0f);
}

// The horn of the driven vehicle, or the scene's when the vehicle has none.
TEST_F(DrivingControls, TheHornPlaysAndIsLogged) {
  Open();
  static AudioClip horn("horn", 1.0f);
  GameObject* sound = GameObject::Create("SoundManager");
  auto* scene = sound->AddComponent<SoundManager>();
  scene->Horn = GameObject::Create("SceneHorn", sound->transform())->AddComponent<AudioSource>();
  scene->Horn->clip = &horn;
  pm().HornPlay();
  EXPECT_EQ(scene->Horn->playCount(), 1);
  EXPECT_TRUE(Logged("播放了声音"));

  auto* own = bus().gameObject()->AddComponent<SoundManager>();
  own->Horn = GameObject::Create("BusHorn", bus().transform())->AddComponent<AudioSource>();
  own->Horn->clip = &horn;
  pm().HornPlay();
  EXPECT_EQ(own->Horn->playCount(), 1);
  EXPECT_EQ(scene->Horn->playCount(), 1);
}

TEST_F(DrivingControls, TheHeadlightButtonTogglesTheLightsTheOptionAndTheIcon) {
  Open();
  pm().HeadLightClickON();
  Frames(1);
  EXPECT_TRUE(pm().isLightClickOpt);
  EXPECT_TRUE(bus().headLightsOn);
  EXPECT_TRUE(Lit(pm().HeadLight_On_UI));
  EXPECT_TRUE(bus().headLights.front()->activeSelf());
  pm().HeadLightClickON();
  Frames(1);
  EXPECT_FALSE(pm().isLightClickOpt || bus().headLightsOn || Lit(pm().HeadLight_On_UI));
  EXPECT_FALSE(bus().headLights.front()->activeSelf());
}

class Indicators : public DrivingControls {
protected:
  // Without the camera start-up, the only sequences are the blinks.
  Indicators() { shape.preview = false; }
  LightManager& lamps() { return *bus().GetComponent<LightManager>(); }
  // Left lamps, right lamps, left icon, right icon.
  std::vector<bool> Blink() {
    return {lamps().LightLeft.front()->activeSelf() && lamps().LightLeft.back()->activeSelf(),
            lamps().LightRight.front()->activeSelf() && lamps().LightRight.back()->activeSelf(), Lit(pm().LeftIn),
            Lit(pm().RightIn)};
  }
  // Steps to just past `t` seconds after the press.
  void At(double t) {
    while (Time::time < pressed + t + 0.01) Frames(1);
  }
  double pressed = 0.0;
};

// Half a second dark, then on and off every half second while the flag holds.
TEST_F(Indicators, TheLeftIndicatorBlinksInHalfSecondsUntilSwitchedOff) {
  Open();
  pressed = Time::time;
  pm().TurnLeft();
  const std::vector<bool> off{false, false, false, false}, left{true, false, true, false};
  At(0.0);
  EXPECT_EQ(Blink(), off);
  At(0.5);
  EXPECT_EQ(Blink(), left);
  At(1.0);
  EXPECT_EQ(Blink(), off);
  At(1.5);
  EXPECT_EQ(Blink(), left);

  pm().TurnLeft();  // off: the running blink ends at its next check
  At(2.5);
  EXPECT_EQ(Blink(), off);
  At(4.0);
  EXPECT_EQ(Blink(), off);
  EXPECT_EQ(world->sequenceCount(), 0u);
}

TEST_F(Indicators, HazardLightsBlinkBothSidesAndAnIndicatorPressStopsThem) {
  Open();
  pressed = Time::time;
  pm().TurnBothOn();
  EXPECT_TRUE(pm().turnLeftOn && pm().turnRightOn && pm().turnBothOn);
  EXPECT_TRUE(Lit(pm().turnBothLightOn));
  At(0.5);
  EXPECT_EQ(Blink(), (std::vector<bool>{true, true, true, true}));

  // Left during hazard lights: every flag off, the hazard icon stays as it is.
  pm().TurnLeft();
  EXPECT_FALSE(pm().turnLeftOn || pm().turnRightOn || pm().turnBothOn);
  EXPECT_TRUE(Lit(pm().turnBothLightOn));
  At(1.6);
  EXPECT_EQ(Blink(), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(world->sequenceCount(), 0u);
}

TEST_F(Indicators, TwoPressesWithinHalfASecondLeaveTwoBlinkSequencesWhileTheFlagHolds) {
  Open();
  pm().TurnLeft();
  Seconds(0.2f);
  pm().TurnLeft();  // off; its own sequence ends at once
  pm().TurnLeft();  // on again: a new sequence beside the first
  EXPECT_EQ(world->sequenceCount(), 2u);
  Seconds(3.0f);
  EXPECT_EQ(world->sequenceCount(), 2u);
}

// Full screen centres the panel on a point; small gives it its corner anchors.
TEST_F(DrivingControls, TheMinimapButtonPlacesThePanel) {
  Open();
  auto& panel = *pm().MiniMap->GetComponent<RectTransform>();
  Minimap::instance->SetFullScreen(true);
  pm().MapClick();
  EXPECT_EQ(panel.anchorMin, glm::vec2(0.5f));
  EXPECT_EQ(panel.anchorMax, glm::vec2(0.5f));
  Minimap::instance->SetFullScreen(false);
  pm().MiniMapCall();
  EXPECT_EQ(panel.anchorMin, pm().MapMin);
  EXPECT_EQ(panel.anchorMax, pm().MapMax);
}

TEST_F(DrivingControls, StartCameraUIHidesTheHudOnlyWhileThePreviewRuns) {
  Open();
  pm().CameraCount = 1;
  pm().StartCameraUI();
  EXPECT_FALSE(On(pm().PlayPanel));
  pm().CameraCount = 7;
  pm().StartCameraUI();
  EXPECT_TRUE(On(pm().PlayPanel) && On(pm().MiniMap));
}

}  // namespace
