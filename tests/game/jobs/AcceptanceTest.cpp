#include <gtest/gtest.h>

#include "CaseNames.h"
#include "game/jobs/JobsFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class Acceptance : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    OpenDriving();
  }
  std::vector<std::string> ShownPickPoints() {
    std::vector<std::string> out;
    for (const auto& point : pm().PickPoints)
      if (point->activeSelf() && point->GetComponent<MinimapItem>()->isShown()) out.push_back(point->name);
    return out;
  }
};

struct AcceptCase {
  int city;
  int row;
  const char* key;  // stored to unlock the row
  int routeSign;
};
void PrintTo(const AcceptCase& c, std::ostream* os) { *os << "city " << c.city << " row " << c.row; }

class Accepting : public Acceptance, public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(Accepting, AcceptingStartsTheRowsJob) {
  const AcceptCase& c = GetParam();
  PlayerPrefs::SetInt(c.key, 1);
  OpenBoard(c.city);
  TapAccept(c.row);
  const Missions& job = *jobs().Job(c.city, c.row);

  // The job is current and running, the page gone, the vehicle free.
  EXPECT_EQ(jobs()._currMissionIndex, c.row);
  EXPECT_TRUE(pm().MissionActive);
  EXPECT_FALSE(pm().JobPanel->activeSelf());
  EXPECT_TRUE(pm().QualityPanel->activeSelf());
  EXPECT_FALSE(Held());

  // The countdown holds the job's whole minutes and seconds; the clock bar runs from empty.
  EXPECT_TRUE(Timer().startCounter);
  EXPECT_EQ(Timer().minutes * 60.0f + Timer().seconds, job._timers);
  EXPECT_EQ(Timer().seconds, std::fmod(job._timers, 60.0f));
  EXPECT_EQ(pm().FuelSlider->maxValue(), job._timers);
  EXPECT_EQ(pm().FuelSlider->value(), 0.0f);

  // The drop point at the job's drop position, unturned.
  GameObject* drop = DropClone();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->transform()->position(), job._dropPoint->position());
  EXPECT_EQ(drop->transform()->rotation(), glm::quat(1, 0, 0, 0));

  // Only this city's pick point and icon, its waiting stop, the job's route sign.
  EXPECT_EQ(ShownPickPoints(), std::vector<std::string>{"PickPoints" + std::to_string(c.city)});
  EXPECT_TRUE(pm().PlayerTrailer[static_cast<std::size_t>(c.city)]->activeSelf());
  for (std::size_t i = 0; i < pm().Mission.size(); ++i)
    EXPECT_EQ(pm().Mission[i]->activeSelf(), static_cast<int>(i) == c.routeSign) << i;
  EXPECT_EQ(pm().MissionNum, c.routeSign);

  // Bus mode: no station while the job runs.
  for (const auto& station : pm().MissionTrigger) EXPECT_FALSE(station->activeSelf()) << station->name;
  EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Jobs, Accepting,
                         ::testing::Values(AcceptCase{0, 0, "11", 0}, AcceptCase{2, 3, "34", 15},
                                           AcceptCase{3, 1, "42", 19}),
                         PrintedCaseName{});

TEST_F(Acceptance, TheFirstJobOfBudapestCountsDownFromFourMinutes) {
  OpenBoard(0);
  TapAccept(0);
  EXPECT_EQ(Timer().minutes, 4.0f);
  EXPECT_EQ(Timer().seconds, 0.0f);
  Frames(1);
  EXPECT_EQ(TimerText(), "03 : 60");
}

TEST_F(Acceptance, TheGoodsConditionGrowsWithTheVehicle) {
  for (int i = 1; i < 5; ++i) pm().playerTruck.push_back(GameObject::Create("playerTruck" + std::to_string(i)));
  // A stored choice this scene lacks drives vehicle 0, so its goods are vehicle 0's.
  const std::pair<int, float> cases[] = {{0, 100.0f}, {2, 140.0f}, {4, 180.0f}, {9, 100.0f}, {-1, 100.0f}};
  for (const auto& [vehicle, condition] : cases) {
    pm().CurrentTruck = vehicle;
    pm().AcceptMission();
    EXPECT_EQ(pm().GoodsDamageSlider->maxValue(), condition) << vehicle;
    EXPECT_EQ(pm().GoodsDamageSlider->value(), condition) << vehicle;
  }
}

TEST_F(Acceptance, ALockedRowStartsNothing) {
  OpenBoard(0);
  TapAccept(2);
  Frames(1);
  EXPECT_EQ(DropClone(), nullptr);
  EXPECT_FALSE(Timer().startCounter);
  EXPECT_FALSE(pm().MissionActive);
  EXPECT_TRUE(pm().JobPanel->activeSelf());
  EXPECT_TRUE(Held());
  EXPECT_EQ(TimerText(), "00 : 00");
}

// Right after the page opens, before the rows show this city's locks, a row open on the last
// city's board must not start this city's locked job.
TEST_F(Acceptance, ARowOpenInTheLastCityStartsNothingBeforeItsLockShows) {
  PlayerPrefs::SetInt("13", 1);  // job 3 open in Budapest, locked in Frankfurt
  OpenBoard(0);
  pm().DeclineMission();
  Frames(1);
  StopInStation(1);
  TapAccept(2);
  EXPECT_FALSE(pm().MissionActive);
  EXPECT_EQ(DropClone(), nullptr);

  Seconds(0.6f);
  EXPECT_FALSE(Row(2).clickableTrue);
  EXPECT_TRUE(Row(1).clickableTrue);
}

TEST_F(Acceptance, InTruckModeAnotherCitysStationChangesNothingDuringAJob) {
  pm().CoachBusActive = false;
  OpenBoard(0);
  TapAccept(1);
  ASSERT_TRUE(Obj("MissionTrigger1").activeSelf());  // truck mode leaves the stations on

  StopInStation(1);
  Seconds(0.6f);
  EXPECT_EQ(jobs()._currentCityNo, 0);
  EXPECT_EQ(jobs()._currMissionIndex, 1);
  EXPECT_FALSE(pm().JobPanel->activeSelf());
  EXPECT_TRUE(Obj("MissionTrigger1").activeSelf());
  EXPECT_FALSE(Held());
}

}  // namespace
