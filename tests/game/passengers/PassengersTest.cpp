/*
 * Exercises boarding, walking figures, the vehicle door and damage to the goods in the manager's
 * driving scene. The fixture fits a ManagerOnTruck to the first vehicle while the scene is built,
 * and the tests then set component fields and step frames or seconds. Seat and follow zones get
 * their trigger events straight from the physics system, and knocks go directly to the collision
 * handler, so neither needs real movement. Effects are read back from the fittings, the seat
 * node's list, the goods slider and the global time scale.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/ManagerFixture.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/passengers/SObjController.h"
#include "game/passengers/SinglePlayer.h"
#include "game/passengers/TriggerNext.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace {

// The manager's driving scene with the fittings on the vehicle: a door between two markers 2
// units apart and the goods condition at 10 of 100.
class Passengers : public ManagerFixture {
protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    // The tweak has to be set before Open, which applies it to the scene being built.
    shape.tweak = [](PlayManager& p) {
      GameObject& bus = *p.playerTruck.front();
      auto* fittings = bus.AddComponent<ManagerOnTruck>();
      fittings->Door = GameObject::Create("Door", bus.transform());
      fittings->DoorClose = GameObject::Create("DoorClose", bus.transform());
      fittings->DoorOpen = GameObject::Create("DoorOpen", bus.transform());
      fittings->DoorOpen->transform()->SetPosition({2.0f, 0.0f, 0.0f});
      fittings->Follow = GameObject::Create("Follow", bus.transform());
      // Five empty slots make front() and back() two different entries; a null slot stands for no
      // passenger.
      p.PassangerNum.assign(5, nullptr);
    };
    Open("PlayOne");
    pm().GoodsDamageSlider->SetValue(10.0f);
  }

  ManagerOnTruck& Fittings() { return *pm().playerTruck.front()->GetComponent<ManagerOnTruck>(); }
  PhysicsSystem& Physics() { return world->System<PhysicsSystem>(); }

  // Builds a passenger that walks by its own script: the kinematic body keeps physics forces from
  // moving it, and the trigger collider lets it enter zones without producing contacts. Tests run
  // a frame before they steer it, so that its components have started.
  GameObject* Figure(const std::string& name, float speed = 20.0f) {
    GameObject* figure = GameObject::Create(name);
    figure->AddComponent<Rigidbody>()->SetKinematic(true);
    figure->AddComponent<BoxCollider>()->isTrigger = true;
    figure->AddComponent<SinglePlayer>();
    figure->AddComponent<SObjController>()->speed = speed;
    return figure;
  }
  TriggerNext* Node(const std::string& name, int seats) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<BoxCollider>()->isTrigger = true;
    auto* node = go->AddComponent<TriggerNext>();
    for (int i = 0; i < seats; ++i)
      node->SittingPosition.push_back(GameObject::Create(name + "Seat" + std::to_string(i), go->transform()));
    return node;
  }
  // Delivers the enter event at once, with the zone's collider first and the figure's second. No
  // frame has to pass, so figures arrive exactly in the order of the calls.
  void Enter(GameObject& zone, GameObject& figure) {
    Physics().SimulateTrigger(TriggerPhase::Enter, *zone.GetComponent<BoxCollider>(), *figure.GetComponent<BoxCollider>());
  }
  // Accepts 0 to 4 points, the size of the array. The collision only holds a view of that local
  // array, so it is valid just for the duration of the handler call.
  void Knock(int points) {
    std::array<ContactPoint, 4> contacts{};
    Collision hit;
    hit.contacts = std::span<const ContactPoint>(contacts).first(static_cast<std::size_t>(points));
    Fittings().OnCollisionEnter(hit);
  }
  float Goods() { return pm().GoodsDamageSlider->value(); }
};

TEST_F(Passengers, TheFifthSeatedEndsBoardingAndASixthStartsTheListAgain) {
  TriggerNext* seats = Node("SeatNode", 5);
  seats->Sit = true;
  Frames(1);
  Fittings().DoorOn = true;
  Fittings().PassangerViewShow = true;
  // A value other than 0, so that the 0 expected after the fifth passenger must have been written
  // by the boarding code.
  UIAnimation::instance->screenNum = 4;

  for (int i = 0; i < 4; ++i) Enter(*seats->gameObject(), *Figure("P" + std::to_string(i)));
  EXPECT_TRUE(Fittings().DoorOn);
  EXPECT_EQ(Obj("P3").transform()->position(), seats->SittingPosition[3]->transform()->position());

  // The fifth figure fills the last place, which closes the door, ends the passenger view and puts
  // the screen number back to 0 in the same call.
  Enter(*seats->gameObject(), *Figure("P4"));
  EXPECT_FALSE(Fittings().DoorOn);
  EXPECT_FALSE(Fittings().PassangerViewShow);
  EXPECT_EQ(UIAnimation::instance->screenNum, 0);

  // The full list is not extended to six: it is emptied first, so P5 ends up as its only entry.
  Enter(*seats->gameObject(), *Figure("P5"));
  ASSERT_EQ(seats->Passanger.size(), 1u);
  EXPECT_EQ(seats->Passanger.front().get(), &Obj("P5"));
}

TEST_F(Passengers, ASeatAreaWithFewerThanFiveSeatsNeverEndsBoarding) {
  TriggerNext* seats = Node("SeatNode", 4);
  seats->Sit = true;
  Frames(1);
  Fittings().DoorOn = true;
  // Twelve figures pass through four seats. The list may restart but must not outgrow the seats,
  // and the door stays on because the end of boarding depends on a fifth passenger.
  for (int i = 0; i < 12; ++i) Enter(*seats->gameObject(), *Figure("P" + std::to_string(i)));
  EXPECT_TRUE(Fittings().DoorOn);
  EXPECT_LE(seats->Passanger.size(), 4u);
}

TEST_F(Passengers, ANodeThatOptimisesVisibilityIgnoresEveryFigure) {
  TriggerNext* seats = Node("SeatNode", 5);
  seats->Sit = true;
  // Sit is on as well, so the test shows that VisibleOptimize takes precedence over seating.
  seats->VisibleOptimize = true;
  Frames(1);
  Enter(*seats->gameObject(), *Figure("P0"));
  EXPECT_TRUE(seats->Passanger.empty());
}

TEST_F(Passengers, AWalkerCoversItsSpeedInAGameSecondAndStandsStillWhilePaused) {
  GameObject* figure = Figure("P0");
  GameObject* far = GameObject::Create("Far");
  far->transform()->SetPosition({100.0f, 0.0f, 0.0f});
  Frames(1);
  auto* walker = figure->GetComponent<SObjController>();
  walker->target = far->transform();
  walker->FollowOn = true;
  // Sixty frames make one game second: 20 units per second bring the walker from x 0 to 20, and
  // dis holds the 80 units left to the target at 100.
  Frames(60);
  EXPECT_NEAR(figure->transform()->position().x, 20.0f, 0.01f);
  EXPECT_NEAR(walker->dis, 80.0f, 0.01f);

  Time::timeScale = 0.0f;
  Frames(60);
  EXPECT_NEAR(figure->transform()->position().x, 20.0f, 0.01f);
}

TEST_F(Passengers, EnteringAFollowObjectThatIsNoNodeMakesTheWalkerRideOnIt) {
  GameObject* figure = Figure("P0");
  Frames(1);
  auto* walker = figure->GetComponent<SObjController>();
  walker->FollowOn = true;
  GameObject& follow = Obj("Follow");
  follow.AddComponent<BoxCollider>()->isTrigger = true;
  // The figure's collider comes first here, the reverse of Enter(), because the reaction under
  // test belongs to the walker.
  Physics().SimulateTrigger(TriggerPhase::Enter, *figure->GetComponent<BoxCollider>(), *follow.GetComponent<BoxCollider>());
  EXPECT_EQ(figure->transform()->parent(), follow.transform());
  EXPECT_FALSE(walker->FollowOn);
}

TEST_F(Passengers, AFigureIsGoneTwentySecondsAfterTheJobEnded) {
  pm().MissionActive = true;
  Figure("P0", 5.0f);
  // Thirty seconds with the job active are longer than the limit, which shows that the countdown
  // does not run during a job. After the job ends, the figure is still there at 19.9 s and gone at
  // 20.1 s.
  Seconds(30.0f);
  ASSERT_EQ(FindObjectsOfType<SObjController>().size(), 1u);
  pm().MissionActive = false;
  Seconds(19.9f);
  EXPECT_EQ(FindObjectsOfType<SObjController>().size(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(FindObjectsOfType<SObjController>().size(), 0u);
}

TEST_F(Passengers, TheDoorMovesItsSpeedPerGameSecondAndNotWhilePaused) {
  // Measured against the closed marker, so the vehicle's own position cancels out.
  auto opened = [this] {
    return Obj("Door").transform()->position().x - Obj("DoorClose").transform()->position().x;
  };
  Fittings().DoorSpeed = 1.0f;
  Fittings().DoorOn = true;
  Frames(60);
  EXPECT_NEAR(opened(), 1.0f, 0.02f);
  Time::timeScale = 0.0f;
  Frames(60);
  EXPECT_NEAR(opened(), 1.0f, 0.02f);
  Time::timeScale = 1.0f;
  // Ninety more frames at 1 unit per second would carry the door to 2.5, but it stops at the open
  // marker at 2. Ending on a marker and not on a sum of steps is what permits the tighter
  // tolerance.
  Frames(90);
  EXPECT_NEAR(opened(), 2.0f, 1e-4f);
}

TEST_F(Passengers, TheDoorOpensItselfUntilTheLastPassengerIsSeatedOrGone) {
  Fittings().AutoDoor = true;
  pm().MissionActive = true;
  GameObject* first = Figure("P0");
  GameObject* last = Figure("P4");
  // The last slot decides: the door keeps opening while that passenger exists and has not reached
  // ClipNum 4.
  pm().PassangerNum.front() = first;
  pm().PassangerNum.back() = last;
  Frames(1);
  EXPECT_TRUE(Fittings().DoorOn);

  // Switched off by hand, so a last passenger still counted as waiting would turn it on again in
  // the next frame.
  Fittings().DoorOn = false;
  last->GetComponent<SinglePlayer>()->ClipNum = 4;
  Frames(1);
  EXPECT_FALSE(Fittings().DoorOn);

  // Back to a value that does not count as seated, so that only the destruction can keep the door
  // shut.
  last->GetComponent<SinglePlayer>()->ClipNum = 2;
  Object::Destroy(last);
  Frames(2);
  EXPECT_FALSE(Fittings().DoorOn) << "a destroyed passenger reads as none";
}

TEST_F(Passengers, EveryContactPointLowersTheGoodsAndTheOneAfterZeroLosesThem) {
  Knock(3);
  EXPECT_FLOAT_EQ(Goods(), 10.0f) << "no job, no change";

  pm().MissionActive = true;
  Knock(3);
  EXPECT_FLOAT_EQ(Goods(), 7.0f);

  // From 1, one contact point leads to exactly 0, which does not yet count as a loss. The next
  // knock finds the goods already at 0, shows the panel and stops game time.
  pm().GoodsDamageSlider->SetValue(1.0f);
  Knock(1);
  EXPECT_FLOAT_EQ(Goods(), 0.0f);
  EXPECT_FALSE(Obj("GoodsPanel").activeSelf());
  Knock(1);
  EXPECT_TRUE(Obj("GoodsPanel").activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
}

}  // namespace
