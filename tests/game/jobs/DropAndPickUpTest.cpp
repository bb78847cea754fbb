/*
 * Plays a delivery from the accepted job to the drop and back to free driving, and the pick-up at
 * the waiting trailer. Trigger events are sent by hand, so each test decides which collider enters
 * or stays and at what speed. Wheels and body have different roles: wheels are counted at the
 * drop, while the body completes both the drop and the pick-up. The same steps run in bus mode
 * with passengers and in truck mode with a trailer. The last tests cover trailer choice and the
 * goods panel.
 */
#include <gtest/gtest.h>

#include "game/jobs/DropPoinTrigger.h"
#include "game/jobs/JobsFixture.h"
#include "game/jobs/NewDropPoint.h"
#include "game/jobs/SelectTrailerTriggerScript.h"
#include "game/jobs/TrailerManager.h"
#include "game/passengers/SObjController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

// A job of Budapest taken at its station, the result manager in the scene; in truck mode the bus
// carries a trailer body and each waiting trailer its two load models.
class Delivery : public JobsFixture {
protected:
  void SetUp() override {
    JobsFixture::SetUp();
    // The earlier hook is copied and called from the new one. Calling shape.tweak inside the
    // lambda would call the lambda itself again.
    auto map = shape.tweak;
    shape.tweak = [this, map](PlayManager& p) {
      // Read through `this` when the scene is built, so a test must set truck and
      // withResultManager before it opens driving.
      p.CoachBusActive = !truck;
      map(p);
      if (withResultManager) GameObject::Create("ResultManager")->AddComponent<NewDropPoint>();
      GameObject& bus = *p.playerTruck.front();
      auto* trailers = bus.AddComponent<TrailerManager>();
      trailers->Trailer = GameObject::Create("Trailer", bus.transform());
      // The index in this list is the load number that CurrentTrailer selects.
      for (int t = 0; t < 2; ++t)
        trailers->PlayerLoader.push_back(GameObject::Create("Load" + std::to_string(t), bus.transform()));
    };
  }

  void Start() {
    OpenDriving();
    OpenBoard(0);
    TapAccept(0);
    Frames(1);
    // Kept in a pointer because DropClone() returns null as soon as the job is finished, when some
    // tests still send events to the zone.
    zone = DropClone()->GetComponent<BoxCollider>();
  }

  // The zone stays reachable through the frame of its finish.
  void Tell(TriggerPhase phase, Collider& other) { Physics().SimulateTrigger(phase, *zone, other); }
  std::vector<SphereCollider*> Wheels() { return Bus().GetComponentsInChildren<SphereCollider>(); }
  BoxCollider& Body() { return *Bus().transform()->Find("Colliders/Body")->gameObject()->GetComponent<BoxCollider>(); }
  // n wheels and the body in the zone, then each stays once at `speed`.
  void StandIn(int n, float speed, bool bodyStays = true) {
    // The enter events come first, since the zone counts the wheels on entry and decides on a
    // stay. n may not exceed the number of wheel colliders. With n = 0 only the body enters and
    // stays.
    auto wheels = Wheels();
    for (int i = 0; i < n; ++i) Tell(TriggerPhase::Enter, *wheels[static_cast<std::size_t>(i)]);
    Tell(TriggerPhase::Enter, Body());
    pm().speed = speed;
    for (int i = 0; i < n; ++i) Tell(TriggerPhase::Stay, *wheels[static_cast<std::size_t>(i)]);
    if (bodyStays) Tell(TriggerPhase::Stay, Body());
  }
  // Judged by the visible panel, so a test can hide the panel and then detect a second finish.
  bool Finished() { return Obj("CompletePanel").activeSelf(); }
  bool BusLoad(int t) { return Bus().transform()->Find("Load" + std::to_string(t))->gameObject()->activeSelf(); }

  bool truck = false;
  bool withResultManager = true;
  BoxCollider* zone = nullptr;
};

struct DropCase {
  const char* what;
  int wheels;
  float speed;
  bool bodyStays;
  bool finishes;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }

class DropStop : public Delivery, public ::testing::WithParamInterface<DropCase> {};

// Three conditions must meet: four wheels inside, the body itself staying, and a speed that rounds
// to 0. Rounding is half to even, so 0.5 counts as standing while 0.6 becomes 1. The job flag, the
// hold and the drop clone must all change together with the finish.
TEST_P(DropStop, FinishesOnlyForTheStandingBodyWithAllWheelsIn) {
  const DropCase& c = GetParam();
  Start();
  StandIn(c.wheels, c.speed, c.bodyStays);
  EXPECT_EQ(Finished(), c.finishes);
  EXPECT_EQ(pm().MissionActive, !c.finishes);
  EXPECT_EQ(Held(), c.finishes);
  EXPECT_EQ(DropClone() == nullptr, c.finishes);
}

INSTANTIATE_TEST_SUITE_P(Cases, DropStop,
                         ::testing::Values(DropCase{"three_wheels", 3, 0.0f, true, false},
                                           DropCase{"four_wheels", 4, 0.0f, true, true},
                                           DropCase{"half_km_h_rounds_to_0", 4, 0.5f, true, true},
                                           DropCase{"0_6_km_h", 4, 0.6f, true, false},
                                           DropCase{"1_5_km_h_rounds_to_2", 4, 1.5f, true, false},
                                           DropCase{"only_wheels_stay", 4, 0.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Delivery, TwoBodiesStayingInOneStepFinishTheJobOnce) {
  Start();
  StandIn(4, 0.0f);
  ASSERT_TRUE(Finished());
  // Hidden by hand, so that a second finish in the same step would show by opening it again.
  Obj("CompletePanel").SetActive(false);
  Tell(TriggerPhase::Stay, Body());
  EXPECT_FALSE(Finished());
  Frames(1);
  EXPECT_EQ(DropClone(), nullptr);
}

TEST_F(Delivery, WithoutAResultManagerTheDropPointWaits) {
  // Has to come before Start, which builds the scene.
  withResultManager = false;
  Start();
  StandIn(4, 0.0f);
  EXPECT_FALSE(Finished());
  EXPECT_TRUE(pm().MissionActive);
  EXPECT_FALSE(Held());
  Frames(1);
  EXPECT_NE(DropClone(), nullptr);
}

TEST_F(Delivery, ABusDropEmptiesThePassengerSlotsAndKeepsTheirNumber) {
  Start();
  // The same object fills the five slots, as only occupied or empty matters here. The drop must
  // null the slots without shrinking the list.
  pm().PassangerNum.assign(5, &Obj("PickPoints0"));
  StandIn(4, 0.0f);
  ASSERT_TRUE(Finished());
  ASSERT_EQ(pm().PassangerNum.size(), 5u);
  for (const auto& slot : pm().PassangerNum) EXPECT_FALSE(slot);
}

TEST_F(Delivery, ATruckWithoutItsTrailerNeverFinishes) {
  truck = true;
  Start();
  // The wheels enter on the first pass only, and after that the body alone enters and stays. The
  // wheel count remains, so once the trailer is attached below, a single stay of the body is
  // enough.
  for (int i = 0; i < 50; ++i) StandIn(i == 0 ? 4 : 0, 0.0f);
  EXPECT_FALSE(Finished());
  EXPECT_TRUE(pm().MissionActive);

  Bus().GetComponent<TrailerManager>()->TrailerOn();
  Tell(TriggerPhase::Stay, Body());
  EXPECT_TRUE(Finished());
  EXPECT_FALSE(Obj("Trailer").activeSelf()) << "the trailer comes off with the job";
}

TEST_F(Delivery, ContinueRestoresFreeDriving) {
  Start();
  StandIn(4, 0.0f);
  ASSERT_TRUE(Finished());
  Frames(1);
  Controller().Place({200.0f, 0.0f, 200.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // out of the station
  pm().MissionContinue();
  Frames(2);
  EXPECT_FALSE(Obj("CompletePanel").activeSelf());
  EXPECT_TRUE(Obj("PlayPanel").activeSelf());
  EXPECT_FALSE(Obj("QualityPanel").activeSelf());
  EXPECT_FALSE(Held());
  EXPECT_FALSE(Obj("GoodsInfoPanel").activeSelf());
  // The pick-up was skipped in this test, so the waiting trailer is still standing there and
  // continuing has to remove it.
  EXPECT_FALSE(Obj("PlayerTrailer0").activeSelf());
  for (int c = 0; c < 4; ++c) {
    EXPECT_TRUE(Obj("MissionTrigger" + std::to_string(c)).activeSelf()) << c;
    EXPECT_TRUE(pm().PickPoints.at(static_cast<std::size_t>(c))->activeSelf()) << c;
  }
}

// ---- pick-up

class PickUp : public Delivery {
protected:
  // The trigger is a child of the waiting trailer, so hiding the trailer takes its trigger away
  // too.
  GameObject& PickUpTrigger() { return *Obj("PlayerTrailer0").transform()->Find("PickUpTrigger")->gameObject(); }
  void Enter(Collider& other) {
    Physics().SimulateTrigger(TriggerPhase::Enter, *PickUpTrigger().GetComponent<BoxCollider>(), other);
  }
  SelectTrailerTriggerScript& Trigger() { return *PickUpTrigger().GetComponent<SelectTrailerTriggerScript>(); }
};

TEST_F(PickUp, InTruckModeAWheelOnlyRefreshesTheTypeAndTheBodyAttachesIt) {
  truck = true;
  Start();
  // Gives the waiting trailer load 1, a value other than the first, so the number can be followed
  // through the trigger to CurrentTrailer and the bus's own load model.
  Obj("PlayerTrailer0").GetComponent<TrailerManager>()->GetTrailer(1);
  Enter(*Wheels().front());
  EXPECT_EQ(Trigger().Number, 1);
  EXPECT_TRUE(Obj("PlayerTrailer0").activeSelf());
  EXPECT_FALSE(Obj("Trailer").activeSelf());

  Enter(Body());
  EXPECT_FALSE(Obj("PlayerTrailer0").activeSelf()) << "so the trigger cannot fire twice";
  EXPECT_TRUE(Obj("Trailer").activeSelf());
  EXPECT_EQ(pm().CurrentTrailer, 1);
  EXPECT_TRUE(BusLoad(1));
  EXPECT_FALSE(BusLoad(0));
  EXPECT_TRUE(Held());
  Seconds(0.6f);
  EXPECT_FALSE(Held()) << "released 0.5 s later";
}

TEST_F(PickUp, InBusModeAWheelChangesNothingAndTheBodySpawnsFivePassengers) {
  Start();
  Enter(*Wheels().front());
  EXPECT_TRUE(Obj("PlayerTrailer0").activeSelf());
  // Passengers are spawned by the body alone. Had the wheel spawned any, four wheels and the body
  // would bring several groups.
  EXPECT_EQ(FindObjectsOfType<SObjController>().size(), 0u);

  Enter(Body());
  EXPECT_FALSE(Obj("PlayerTrailer0").activeSelf());
  ASSERT_EQ(pm().PassangerNum.size(), 5u);
  for (const auto& slot : pm().PassangerNum) {
    ASSERT_TRUE(slot);
    // With three templates the last is never picked.
    EXPECT_NE(slot->name, "Passanger2 (Clone)");
  }
}

TEST_F(PickUp, AnEmptyTemplateListSpawnsNobody) {
  Start();
  // Without templates there is nothing to copy, yet the pick-up still completes and the waiting
  // trailer disappears.
  Trigger().Passanger.clear();
  Enter(Body());
  EXPECT_EQ(FindObjectsOfType<SObjController>().size(), 0u);
  for (const auto& slot : pm().PassangerNum) EXPECT_FALSE(slot);
  EXPECT_FALSE(Obj("PlayerTrailer0").activeSelf());
}

// ---- trailer choice and goods information

struct WrapCase {
  const char* what;
  bool truck;
  int from;
  bool next;
  int to;
};

void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.what; }

class TrailerChoice : public Delivery, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(TrailerChoice, NextAndPreviousWrapInTruckModeOnly) {
  const WrapCase& c = GetParam();
  // The mode is fixed while the scene is built, so it is set before OpenDriving.
  truck = c.truck;
  OpenDriving();
  pm().CurrentTrailer = c.from;
  c.next ? pm().TrailerNext() : pm().TrailerPre();
  EXPECT_EQ(pm().CurrentTrailer, c.to);
  if (c.truck) {
    EXPECT_TRUE(BusLoad(c.to));
  }
}

// With two loads, next from 1 wraps to 0 and previous from 0 wraps to 1. In bus mode the number
// stays as it was, which is why the load models are checked for trucks only.
INSTANTIATE_TEST_SUITE_P(Cases, TrailerChoice,
                         ::testing::Values(WrapCase{"next", true, 0, true, 1}, WrapCase{"next_wraps", true, 1, true, 0},
                                           WrapCase{"previous", true, 1, false, 0},
                                           WrapCase{"previous_wraps", true, 0, false, 1},
                                           WrapCase{"bus_next", false, 1, true, 1},
                                           WrapCase{"bus_previous", false, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Delivery, GoodsInfoTogglesWithAJobAndStaysClosedWithout) {
  OpenDriving();
  pm().GoodsInfoText = Obj("GoodsInfoPanel").AddComponent<Text>();
  pm().GetGoodsInfo();
  EXPECT_FALSE(Obj("GoodsInfoPanel").activeSelf());
  // Called twice, because a plain toggle would show the panel on one of the two calls. Without a
  // job both must leave it closed.
  pm().GetGoodsInfo();
  EXPECT_FALSE(Obj("GoodsInfoPanel").activeSelf());

  OpenBoard(0);
  TapAccept(0);
  pm().GetGoodsInfo();
  EXPECT_TRUE(Obj("GoodsInfoPanel").activeSelf());
  // The route, distance, time and vehicle come from the accepted job, whose 240 s are shown as 4
  // min.
  EXPECT_EQ(pm().GoodsInfoText->text, "Budapest-Frankfurt\nDistance = 9 km\nTime = 4 min\nCity Bus");
  pm().GetGoodsInfo();
  EXPECT_FALSE(Obj("GoodsInfoPanel").activeSelf());
}

}  // namespace
