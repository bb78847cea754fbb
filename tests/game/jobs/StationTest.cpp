/*
 * Checks when a bus station opens the job board and what happens to bus, page and station
 * afterwards. Some tests hand trigger events straight to a station, which isolates its conditions;
 * others place or drive the bus and let the physics steps produce the events. Wheel enters and
 * exits keep a count, and a stay of the bus body then decides whether to open. An opened station
 * switches itself off and the bus is held until the page is declined.
 */
#include <gtest/gtest.h>


#include "CaseNames.h"
#include "game/jobs/JobsFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class Stations : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    OpenDriving();
  }

  // What the physics step would tell city c's station, without moving anything.
  void Enter(int c, Collider& other) { Physics().SimulateTrigger(TriggerPhase::Enter, *Trigger(c), other); }
  void Exit(int c, Collider& other) { Physics().SimulateTrigger(TriggerPhase::Exit, *Trigger(c), other); }
  void Stay(int c, Collider& other) { Physics().SimulateTrigger(TriggerPhase::Stay, *Trigger(c), other); }
  Collider* Trigger(int c) { return Obj("MissionTrigger" + std::to_string(c)).GetComponent<BoxCollider>(); }
  // The wheels are the bus's sphere colliders and its body is a box, so the two can be sent to a
  // station separately.
  std::vector<SphereCollider*> Wheels() { return Bus().GetComponentsInChildren<SphereCollider>(); }
  BoxCollider& Body() { return *Bus().transform()->Find("Colliders/Body")->gameObject()->GetComponent<BoxCollider>(); }

  bool Opened() { return Obj("JobPanel").activeInHierarchy(); }
};

// One combination of conditions. The board opens only when four wheels are in, the speed rounds to
// 0, the body itself stays and no job is running; each failing row breaks one of these.
struct StopCase {
  const char* what;
  int wheelsIn;
  float speed;
  bool bodyStays;  // else only the wheels stay
  bool jobRunning;
  bool opens;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.what; }

class StopTest : public Stations, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, TheStationOpensOnlyForTheStandingBodyWithAllWheelsInside) {
  const StopCase& c = GetParam();
  pm().MissionActive = c.jobRunning;
  auto wheels = Wheels();
  ASSERT_EQ(wheels.size(), 4u);
  for (int i = 0; i < c.wheelsIn; ++i) Enter(1, *wheels[static_cast<std::size_t>(i)]);
  Enter(1, Body());

  // Set between the enters and the stays, because the speed matters at the moment of the stay.
  pm().speed = c.speed;
  for (int i = 0; i < c.wheelsIn; ++i) Stay(1, *wheels[static_cast<std::size_t>(i)]);
  if (c.bodyStays) Stay(1, Body());

  EXPECT_EQ(Opened(), c.opens);
  // Station 1 is used because the city number reads 0 when nothing opened; with station 0 this
  // check could not tell the two outcomes apart.
  EXPECT_EQ(jobs()._currentCityNo, c.opens ? 1 : 0);
  EXPECT_EQ(Obj("MissionTrigger1").activeSelf(), !c.opens);
  EXPECT_EQ(Held(), c.opens);
  if (c.opens) {
    EXPECT_EQ(pm().currentMissionTrigger.get(), &Obj("MissionTrigger1"));
  }
}

// Halves round to the even number: 0.5 becomes 0 and still counts as standing, 1.5 becomes 2 and
// does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopTest,
    ::testing::Values(StopCase{"three wheels", 3, 0.0f, true, false, false},
                      StopCase{"four wheels", 4, 0.0f, true, false, true},
                      StopCase{"half a km/h rounds to 0", 4, 0.5f, true, false, true},
                      StopCase{"0.6 km/h rounds to 1", 4, 0.6f, true, false, false},
                      StopCase{"1.5 km/h rounds to 2", 4, 1.5f, true, false, false},
                      StopCase{"only wheels stay", 4, 0.0f, false, false, false},
                      StopCase{"a job is running", 4, 0.0f, true, true, false}),
    PrintedCaseName{});

TEST_F(Stations, EveryWheelEnteringOrLeavingUpdatesTheStop) {
  MissionSelectTrigger& station = Station(2);
  auto wheels = Wheels();
  for (auto* w : wheels) Enter(2, *w);
  Enter(2, Body());  // the body is no wheel
  EXPECT_EQ(station.WheelCount, 4);
  EXPECT_TRUE(station.StopBus);

  // One wheel out leaves three, which is enough to end the stop, and its return restores it.
  Exit(2, *wheels[0]);
  EXPECT_FALSE(station.StopBus);
  Enter(2, *wheels[0]);
  EXPECT_TRUE(station.StopBus);

  // Switched off and on again it counts afresh.
  station.gameObject()->SetActive(false);
  station.gameObject()->SetActive(true);
  // No wheel has left since the count was 4, so only the switching can have reset it.
  EXPECT_EQ(station.WheelCount, 0);
}

TEST_F(Stations, APageAlreadyUpOnlyStopsTheSteering) {
  pm().JobPanel->SetActive(true);
  // Opening the page turns the minimap off, so a minimap that is still on afterwards shows that
  // the page was left as it was.
  pm().MiniMap->SetActive(true);
  pm().SteeringGet = true;
  for (auto* w : Wheels()) Enter(3, *w);
  Stay(3, Body());

  EXPECT_FALSE(pm().SteeringGet);
  EXPECT_TRUE(pm().MiniMap->activeSelf());  // the page was not opened again
  EXPECT_EQ(jobs()._currentCityNo, 3);
  EXPECT_FALSE(Obj("MissionTrigger3").activeSelf());
}

// Counts the stays of vehicle bodies its object is told of.
struct BodyStays : Behaviour {
  int count = 0;
  // The comparison adds 1 for a collider tagged as the vehicle's body and 0 for others, so wheels
  // don't count.
  void OnTriggerStay(Collider& other) override { count += other.CompareTag("mainTruck"); }
};

TEST_F(Stations, ABusStandingInTheStationOpensTheBoardAndIsHeld) {
  StopInStation(0);
  EXPECT_TRUE(Opened());
  EXPECT_TRUE(Held());
  EXPECT_FALSE(pm().MiniMap->activeSelf());
  EXPECT_FALSE(Obj("MissionTrigger0").activeSelf());
  EXPECT_EQ(Obj("CityNameText").GetComponent<Text>()->text, "BUS STATION - Budapest");
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(Stations, AStationActsOncePerStop) {
  // A station whose object hears every stay before the station does; the bus has a second body
  // collider that stays in the same physics step.
  GameObject* zone = GameObject::Create("ProbedStation");
  zone->transform()->SetPositionAndRotation(CityMap::Local(0, 700.0f, 0.0f), CityMap::Facing(0));
  auto* stays = zone->AddComponent<BodyStays>();
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({10.0f, 4.0f, 24.0f});
  // Half of the height 4 is 2, so this puts the bottom of the box level with the object's origin.
  box->SetCenter({0.0f, 2.0f, 0.0f});
  box->isTrigger = true;
  // Added after the probe, so that the probe is told of a stay before the station can switch the
  // object off.
  zone->AddComponent<MissionSelectTrigger>()->_currentCityIndex = 2;
  GameObject* second = GameObject::Create("SecondBody", Bus().transform());
  second->tag = "mainTruck";
  second->AddComponent<BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});

  Controller().Place(zone->transform()->position(), zone->transform()->rotation());
  Steps(2);

  EXPECT_TRUE(Opened());
  EXPECT_FALSE(zone->activeSelf());
  // Two bodies stand in the zone, but the first stay opens the board and switches the zone off, so
  // the second is not delivered. A count of 2 would mean the station could act twice for one stop.
  EXPECT_EQ(stays->count, 1);
  EXPECT_EQ(jobs()._currentCityNo, 2);
}

TEST_F(Stations, ABusDrivingThroughLeavesTheStationOn) {
  Transform* station = Obj("MissionTrigger0").transform();
  // Starts 25 units behind the station and facing along it, so the bus has to cross the whole
  // zone.
  Controller().Place(station->position() - 25.0f * station->forward(), station->rotation());
  Controller().ForceSpeed(30.0f);
  Seconds(8.0f);
  // The dot product is the signed distance along the station's direction: it starts at -25 and
  // must end above 25, which proves that the bus really passed through.
  EXPECT_GT(glm::dot(Bus().transform()->position() - station->position(), station->forward()), 25.0f);
  EXPECT_FALSE(Opened());
  EXPECT_TRUE(Obj("MissionTrigger0").activeSelf());
}

TEST_F(Stations, DecliningAnOpenPageReleasesTheBusAndReturnsTheStationAfterTenSeconds) {
  PlayerPrefs::SetInt("ControlsSet", 1);
  OpenBoard(0);
  Obj("DeclineMissionButton").GetComponent<Button>()->Tap();

  EXPECT_FALSE(Held());
  EXPECT_FALSE(Opened());
  EXPECT_TRUE(pm().MiniMap->activeSelf());
  EXPECT_TRUE(pm().SteeringGet);
  // A bus still standing there would open the board again as soon as the station came back, and
  // the station would switch itself off once more.
  Controller().Place(CityMap::Local(0, 60.0f, 0.0f), CityMap::Facing(0));  // out of the station
  // 9.8 seconds and then 0.3 more reach 10.1, so the two checks lie on either side of the
  // ten-second delay.
  Seconds(9.8f);
  EXPECT_FALSE(Obj("MissionTrigger0").activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(Obj("MissionTrigger0").activeSelf());
}

TEST_F(Stations, DecliningWithThePageDownGivesNoStationBack) {
  OpenBoard(0);
  // Taking the page down by hand first means DeclineMission finds nothing to close: it still
  // releases the bus, but the station stays off well past the ten seconds.
  pm().JobPanel->SetActive(false);
  pm().DeclineMission();
  Seconds(11.0f);
  EXPECT_FALSE(Obj("MissionTrigger0").activeSelf());
  EXPECT_FALSE(Held());
}

}  // namespace
