#include <gtest/gtest.h>

#include <limits>

#include "CaseNames.h"
#include "game/hud/DrivingFixture.h"

namespace {

class DrivingHud : public DrivingFixture {};

// One speeding episode costs one fine of 100, whatever happens to the fine panel meanwhile; the
// episode ends at or below 100 km/h; money stops at 0.
TEST_F(DrivingHud, OneFinePerSpeedingEpisodeAndMoneyNeverBelowZero) {
  Open();
  StartJob();
  pm().Gold = 260;

  bus().ForceSpeed(101.0f);
  Frames(30);
  EXPECT_EQ(pm().Gold, 160);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 160);
  EXPECT_TRUE(On(pm().FinePanel));
  EXPECT_EQ(pm().SpeedFineText->text, "Regular speed limit = 100 KMPH\nTotal Fine = 100 $");

  // Another page hid the fine panel: it comes back, the episode is not charged again.
  pm().FinePanel->SetActive(false);
  pm().SpeedFineText->text.clear();
  Frames(2);
  EXPECT_EQ(pm().Gold, 160);
  EXPECT_TRUE(On(pm().FinePanel));
  EXPECT_FALSE(pm().SpeedFineText->text.empty());

  // Exactly 100 ends the episode without a fine.
  bus().ForceSpeed(100.0f);
  Frames(1);
  EXPECT_EQ(pm().Gold, 160);
  EXPECT_FALSE(On(pm().FinePanel));
  EXPECT_FALSE(pm().SpeedLimitFifty);
  EXPECT_EQ(pm().SpeedFineText->text, "No Mission Active Now");

  // Two more episodes: 160 -> 60 -> 0.
  for (int expected : {60, 0}) {
    bus().ForceSpeed(101.0f);
    Frames(3);
    bus().ForceSpeed(99.0f);
    Frames(1);
    EXPECT_EQ(pm().Gold, expected);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 0);
}

TEST_F(DrivingHud, WithoutAJobSpeedingCostsNothingAndTheFlagsKeepTheirState) {
  Open();
  pm().Gold = 500;
  pm().SpeedLimitFifty = true;
  bus().ForceSpeed(140.0f);
  Frames(5);
  bus().ForceSpeed(20.0f);
  Frames(5);
  EXPECT_EQ(pm().Gold, 500);
  EXPECT_TRUE(pm().SpeedLimitFifty);
  EXPECT_EQ(pm().SpeedText->text, "20 Km/h");
}

struct DistanceRow {
  float units;
  const char* text;
};
void PrintTo(const DistanceRow& row, std::ostream* os) { *os << row.units << " units read " << row.text; }

class DistanceText : public DrivingFixture, public ::testing::WithParamInterface<DistanceRow> {};

// Cut to whole units; 250 and more read in km (units / 250), less in m (units x 0.25); both
// rounded half to even.
TEST_P(DistanceText, FollowsTheTwoScales) {
  Open();
  StartJob();
  PlaceFromDrop(GetParam().units);
  Frames(1);
  EXPECT_EQ(pm().DistaceText->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Rows, DistanceText,
                         ::testing::Values(DistanceRow{1124.9f, "4 km"}, DistanceRow{1375.0f, "6 km"},
                                           DistanceRow{1125.0f, "4 km"}, DistanceRow{250.0f, "1 km"},
                                           DistanceRow{249.0f, "62 m"}, DistanceRow{10.0f, "2 m"},
                                           DistanceRow{14.0f, "4 m"}, DistanceRow{0.4f, "0 m"}),
                         PrintedCaseName{});

TEST_F(DrivingHud, SpeedTextRoundsHalfToEvenAndTheDistanceWaitsForAJob) {
  Open();
  pm().DistaceText->text = "before";
  for (auto [kmh, text] : {std::pair{62.5f, "62 Km/h"}, {63.5f, "64 Km/h"}, {-12.0f, "12 Km/h"}, {0.2f, "0 Km/h"}}) {
    bus().ForceSpeed(kmh);
    Frames(1);
    EXPECT_EQ(pm().SpeedText->text, text) << kmh;
  }
  EXPECT_EQ(pm().DistaceText->text, "before");
}

// The clock bar shows elapsed job time from 0 up to the job's seconds, in game time.
TEST_F(DrivingHud, TheMissionClockBarFillsWithGameTimeUpToItsMaximum) {
  Open();
  StartJob();
  EXPECT_EQ(pm().FuelSlider->value(), 0.0f);
  Seconds(2.0f);
  EXPECT_NEAR(pm().FuelSlider->value(), 2.0f, 0.05f);

  Time::timeScale = 0.0f;
  Frames(30);
  EXPECT_NEAR(pm().FuelSlider->value(), 2.0f, 0.05f);
  Time::timeScale = 1.0f;

  pm().FuelSlider->SetValue(kJobSeconds - 0.001f);
  Frames(3);
  EXPECT_EQ(pm().FuelSlider->value(), kJobSeconds);
  pm().FullFuel();
  EXPECT_EQ(pm().FuelSlider->value(), 0.0f);
}

TEST_F(DrivingHud, GoodsDamageChargesThePayShareLostAndCountsDamageFreeJobs) {
  Open();
  struct Row {
    float maxCondition, condition, charge;
  };
  for (Row row : {Row{100, 75, 250}, Row{120, 120, -200}, Row{100, 0, 1000}}) {
    pm().GoodsDamageSlider->SetRange(0, row.maxCondition);
    pm().GoodsDamageSlider->SetValue(row.condition);
    pm().GetDamageFine();
    EXPECT_FLOAT_EQ(pm().GoodsDamage, row.charge) << row.condition;
  }
  EXPECT_FALSE(PlayerPrefs::HasKey("Cautious5"));

  // The first damage-free job only creates the counter; each later one adds 1.
  pm().GoodsDamageSlider->SetRange(0, 100);
  pm().GoodsDamageSlider->SetValue(100);
  for (int expected : {0, 1, 2, 3, 4, 5}) {
    pm().GetDamageFine();
    EXPECT_EQ(pm().GoodsDamage, 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("Cautious5", -1), expected);
  }

  // The counter stops at the top of the int range instead of wrapping.
  constexpr int kMax = std::numeric_limits<int>::max();
  for (const auto& [stored, next] : {std::pair{kMax - 1, kMax}, {kMax, kMax}}) {
    PlayerPrefs::SetInt("Cautious5", stored);
    pm().GetDamageFine();
    EXPECT_EQ(PlayerPrefs::GetInt("Cautious5"), next) << stored;
  }

  // No current job: nothing is charged.
  NewGameManager::instance->_currentCityNo = 3;
  pm().GoodsDamage = 7.0f;
  pm().GetDamageFine();
  EXPECT_EQ(pm().GoodsDamage, 7.0f);
}

// The cab view moves the bottom bar under the top parent and hides meters and driver; any other
// view brings the normal layout back, but only while not paused and with the HUD shown.
TEST_F(DrivingHud, TheCabLayoutAndTheNormalLayout) {
  Open();
  Transform& bar = *pm().bottomUI;
  ManagerOnTruck& fittings = *bus().GetComponent<ManagerOnTruck>();
  bar.SetLocalPosition({30.0f, 40.0f, 5.0f});
  bar.SetLocalScale(glm::vec3(2.0f));

  pm().CameraCount = 6;
  pm().PauseGame = true;  // the cab layout holds while paused
  Frames(1);
  EXPECT_EQ(bar.parent(), pm().bottomUI_topParent.get());
  EXPECT_EQ(bar.localScale(), glm::vec3(1.0f));
  EXPECT_EQ(bar.localPosition().y, 0.0f);
  EXPECT_EQ(pm().origPos, glm::vec3(30.0f, 40.0f, 5.0f));
  EXPECT_FALSE(On(pm().Meter2));
  EXPECT_FALSE(On(pm().Meter4));
  EXPECT_FALSE(fittings.Driver->activeSelf());

  pm().CameraCount = 0;
  Frames(1);
  EXPECT_EQ(bar.parent(), pm().bottomUI_topParent.get());  // paused: stays

  pm().PauseGame = false;
  pm().PlayPanel->SetActive(false);
  Frames(1);
  EXPECT_EQ(bar.parent(), pm().bottomUI_topParent.get());  // HUD hidden: stays

  pm().PlayPanel->SetActive(true);
  pm().MiniMap->SetActive(false);
  Frames(1);
  EXPECT_EQ(bar.parent(), pm().bottomUI_bottomParent.get());
  EXPECT_EQ(bar.localPosition(), glm::vec3(30.0f, 40.0f, 5.0f));
  EXPECT_TRUE(On(pm().Meter2) && On(pm().Meter4) && On(pm().MiniMap));
  EXPECT_TRUE(fittings.Driver->activeSelf());
}

TEST_F(DrivingHud, TheEngineIconShowsARunningEngineUnlessPausedAndClosesTheTutorialOnce) {
  Open();
  EXPECT_FALSE(Lit(pm().EngineStart_UI));
  bus().StartEngine();
  Frames(1);
  EXPECT_TRUE(Lit(pm().EngineStart_UI));
  EXPECT_TRUE(pm().AccelActive);
  EXPECT_FALSE(On(pm().TutorialPanel));

  // Once per scene: a tutorial panel shown again stays.
  pm().TutorialPanel->SetActive(true);
  pm().PausePanel->SetActive(true);
  Frames(1);
  EXPECT_FALSE(Lit(pm().EngineStart_UI));
  EXPECT_TRUE(On(pm().TutorialPanel));

  pm().PausePanel->SetActive(false);
  bus().KillEngine();
  Frames(1);
  EXPECT_FALSE(Lit(pm().EngineStart_UI));
}

// The vehicle tagged "Player" is the one the manager, the minimap, the chase camera and the
// changer's first entry use.
TEST_F(DrivingHud, PlayerUpdateBindsTheActiveVehicleEverywhere) {
  Open();
  GameObject& first = *pm().playerTruck.front();
  first.SetActive(false);
  VehicleParts other = VehicleBuilder::Build(VehicleDesign{});
  pm().PlayerUpdate();
  EXPECT_EQ(pm().playerIns.get(), other.root);
  EXPECT_EQ(Minimap::instance->target.get(), other.root);
  EXPECT_EQ(FindObjectOfType<ChaseCamera>()->playerVehicle.get(), other.root->transform());
  EXPECT_EQ(VehicleChange::instance->vehicles.front().get(), other.controller);

  // The minimap camera follows the vehicle at the manager's height.
  other.root->transform()->SetPosition({70.0f, 0.0f, -30.0f});
  pm().MapHight_T = 150.0f;
  Frames(1);
  EXPECT_EQ(Minimap::instance->mapCamera->transform()->position(), glm::vec3(70.0f, 150.0f, -30.0f));
}

}  // namespace
