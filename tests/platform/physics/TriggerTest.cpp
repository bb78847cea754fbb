#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/engine/Time.h"

namespace {

using Journal = std::vector<std::string>;

TEST_F(PhysicsTest, EnterAndStayInTheSameStepThenStayThenExitOnLeaving) {
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject* car = Box("car", {10, 0, 0}, {1, 1, 1}, false, true);
  Step();
  EXPECT_TRUE(Take().empty());

  car->transform()->SetLocalPosition({1, 0, 0});  // moved by its transform, as a teleport does
  Step();
  // The entering (non-trigger) side is told first, then the trigger; enters before stays.
  EXPECT_EQ(Take(), (Journal{"car:Enter:zone", "zone:Enter:car", "car:Stay:zone", "zone:Stay:car"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Stay:zone", "zone:Stay:car"}));

  car->transform()->SetLocalPosition({10, 0, 0});
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Exit:zone", "zone:Exit:car"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

// A pair reports only when one side has a rigid body, and never within one body.
struct BodyCase {
  const char* name;
  bool zoneBody, carBody, sameBody;
  bool reports;
};
void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.name; }
class BodyRuleTest : public PhysicsTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyRuleTest, PairReportsOnlyWithARigidBodyOnOneSide) {
  const BodyCase& c = GetParam();
  GameObject* root = GameObject::Create("root");
  if (c.sameBody) root->AddComponent<Rigidbody>();
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, c.zoneBody, c.sameBody ? root->transform() : nullptr);
  Box("car", {1, 0, 0}, {1, 1, 1}, false, c.carBody, c.sameBody ? root->transform() : nullptr);
  Step();
  EXPECT_EQ(!Take().empty(), c.reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, BodyRuleTest,
                         ::testing::Values(BodyCase{"neither", false, false, false, false},
                                           BodyCase{"onCar", false, true, false, true},
                                           BodyCase{"onZone", true, false, false, true},
                                           BodyCase{"both", true, true, false, true},
                                           BodyCase{"oneBodyForBoth", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyObjectAndDisabledComponentsAreToldButInactiveObjectsAreNot) {
  // A wheel collider below the vehicle root: both the wheel and the root hear of the zone.
  GameObject* car = GameObject::Create("car");
  car->AddComponent<Rigidbody>();
  car->AddComponent<PhysicsProbe>()->SetEnabled(false);
  GameObject* wheel = Box("wheel", {0, 0, 0}, {1, 1, 1}, false, false, car->transform());
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  Step();
  EXPECT_EQ(Take(), (Journal{"wheel:Enter:zone", "car:Enter:zone", "zone:Enter:wheel", "wheel:Stay:zone",
                             "car:Stay:zone", "zone:Stay:wheel"}));
  (void)wheel;
}

TEST_F(PhysicsTest, NothingRunsAtTimeScaleZero) {
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  Box("car", {1, 0, 0}, {1, 1, 1}, false, true);
  Time::timeScale = 0.0f;
  Step(5);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics().stepCount(), 0);
  Time::timeScale = 1.0f;
  Step();
  EXPECT_EQ(Take().front(), "car:Enter:zone");
}

TEST_F(PhysicsTest, DisabledColliderLeavesWithExitsAndEntersAfreshWhenOnAgain) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  Box("car", {1, 0, 0}, {1, 1, 1}, false, true);
  Step();
  Take();
  auto* collider = zone->GetComponent<BoxCollider>();
  collider->SetEnabled(false);
  Step();
  // The zone's object is still active, so its behaviours hear the exit too.
  EXPECT_EQ(Take(), (Journal{"car:Exit:zone", "zone:Exit:car"}));
  Step();
  EXPECT_TRUE(Take().empty());

  // Off and on again between two steps still counts as leaving and entering.
  collider->SetEnabled(true);
  Step();
  Take();
  collider->SetEnabled(false);
  collider->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Exit:zone", "zone:Exit:car", "car:Enter:zone", "zone:Enter:car",
                             "car:Stay:zone", "zone:Stay:car"}));
}

TEST_F(PhysicsTest, TriggerSwitchingItsObjectOffInsideStayGetsNoMoreCallbacksAndReentersLater) {
  // The station case: four wheels stay; the first stay switches the zone's object off.
  GameObject* zone = Box("zone", {0, 0, 0}, {10, 4, 10}, true, false);
  GameObject* car = GameObject::Create("car");
  car->AddComponent<Rigidbody>();
  for (int i = 0; i < 2; ++i) Box("w" + std::to_string(i), {float(i), 0, 0}, {1, 1, 1}, false, false, car->transform());
  Step();
  Take();
  zone->GetComponent<PhysicsProbe>()->onStay = [zone](Collider&) { zone->SetActive(false); };
  Step();
  EXPECT_EQ(Take(), (Journal{"w0:Stay:zone", "zone:Stay:w0"}));
  Step();
  // The wheels are told they left; the inactive zone is told nothing.
  EXPECT_EQ(Take(), (Journal{"w0:Exit:zone", "w1:Exit:zone"}));

  zone->GetComponent<PhysicsProbe>()->onStay = nullptr;
  zone->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"w0:Enter:zone", "zone:Enter:w0", "w1:Enter:zone", "zone:Enter:w1",
                             "w0:Stay:zone", "zone:Stay:w0", "w1:Stay:zone", "zone:Stay:w1"}));
}

TEST_F(PhysicsTest, DestroyRequestedInStayEndsCallbacksAtOnceAndLeavesWithoutExits) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  Box("car", {1, 0, 0}, {1, 1, 1}, false, true);
  zone->GetComponent<PhysicsProbe>()->onStay = [zone](Collider&) { Object::Destroy(zone); };
  // One frame of three physics steps: the zone is told once, then never again.
  Frames(1, 0.1f);
  EXPECT_EQ(Take(), (Journal{"car:Enter:zone", "zone:Enter:car", "car:Stay:zone", "zone:Stay:car"}));
  Step(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(physics().overlapCount(), 0u);
}

TEST_F(PhysicsTest, ColliderActivatedInsideAZoneAndCloneBuiltInsideItEnter) {
  Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject* car = Box("car", {1, 0, 0}, {1, 1, 1}, false, true);
  car->SetActive(false);
  Step();
  EXPECT_TRUE(Take().empty());
  car->SetActive(true);
  Step();
  EXPECT_EQ(Take().front(), "car:Enter:zone");
  Box("late", {-1, 0, 0}, {1, 1, 1}, false, true);
  Step();
  EXPECT_EQ(Take().front(), "late:Enter:zone");
}

TEST_F(PhysicsTest, FaultInOneCallbackEndsOnlyThatCall) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  Box("car", {1, 0, 0}, {1, 1, 1}, false, true);
  zone->GetComponent<PhysicsProbe>()->onEnter = [](Collider&) { throw std::out_of_range("bad index"); };
  Step();
  EXPECT_EQ(Take(), (Journal{"car:Enter:zone", "zone:Enter:car", "car:Stay:zone", "zone:Stay:car"}));
  EXPECT_TRUE(Logged("OnTriggerEnter of zone: bad index"));
}

TEST_F(PhysicsTest, SimulatedTriggerReachesBothSidesInStepOrder) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true, false);
  GameObject* car = Box("car", {50, 0, 0}, {1, 1, 1}, false, true);
  physics().SimulateTrigger(TriggerPhase::Exit, *zone->GetComponent<Collider>(), *car->GetComponent<Collider>());
  EXPECT_EQ(Take(), (Journal{"car:Exit:zone", "zone:Exit:car"}));
}

}  // namespace

namespace {

// A figure that walks itself (its trigger on its own kinematic body) into a zone hears of it
// before the zone does, even when the zone was registered first and rides on another body.
TEST_F(PhysicsTest, OfTwoTriggersTheOneOnItsOwnBodyIsToldFirst) {
  GameObject* bus = GameObject::Create("bus");
  bus->AddComponent<Rigidbody>()->SetKinematic(true);
  Box("node", {0, 0, 0}, {1, 1, 1}, true, false, bus->transform());
  GameObject* figure = Box("figure", {5, 0, 0}, {1, 1, 1}, true, true);
  figure->GetComponent<Rigidbody>()->SetKinematic(true);
  Step();
  Take();
  figure->transform()->SetLocalPosition({0, 0, 0});
  Step();
  const std::vector<std::string> told = Take();
  ASSERT_GE(told.size(), 2u);
  EXPECT_EQ(told[0], "figure:Enter:node");
  EXPECT_EQ(told[1], "node:Enter:figure");
}

}  // namespace
