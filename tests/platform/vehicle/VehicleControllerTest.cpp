/*
 * Drives a built vehicle frame by frame in a test world and checks speed, heading, lamps,
 * collisions and error texts against fixed limits. Tests get their vehicle from the fixture's
 * Vehicle(), which steps one frame so that the engine runs before any input is given. Pedal,
 * steering and light inputs are worked out in the frames that follow, so a test sets them, steps,
 * and only then reads the result. The table-driven suites run one test body over a list of case
 * structs, whose names label the results.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace {

// Hears the events of the object it is added to: on the vehicle's root it sums collision contacts,
// on a zone it lists what came in. Tests read the fields through the pointer AddComponent returns.
class Recorder : public Behaviour {
public:
  // One tag per collider that enters, duplicates kept, in the order of the events.
  std::vector<std::string> entered;
  int contacts = 0;
  void OnTriggerEnter(Collider& c) override { entered.push_back(c.gameObject()->tag); }
  void OnCollisionEnter(const Collision& c) override { contacts += c.contactCount(); }
};

class VehicleTest : public TestWorld {
protected:
  VehicleParts Vehicle(VehicleDesign design = {}) {
    VehicleParts v;
    Build([&] { v = VehicleBuilder::Build(design); });
    Frames(1);  // Start: the engine runs
    return v;
  }
  // Gear indicators as the HUD has them; the controller reads them through providers.
  void Gears(VehicleController* c) {
    // Needs the controller from Vehicle(), so call that first. It leaves the vehicle in forward
    // gear: only the reverse indicator is switched off.
    gfi = GameObject::Create("GFI");
    gbi = GameObject::Create("GBI");
    gbi->SetActive(false);
    // The lambda captures the fixture, so it returns what gfi holds at the time of the call. A
    // test changes gear just by switching the two objects.
    c->forwardGearIndicator = [this] { return gfi; };
    c->reverseGearIndicator = [this] { return gbi; };
  }
  // Null until Gears() has run; a test that switches the indicators must call it first.
  GameObject* gfi = nullptr;
  GameObject* gbi = nullptr;
};

// Every vehicle reaches 100 km/h from rest within 15 s on full pedal, and goes well past it.
}  // namespace

// Found by the printer through the design's own namespace.
void PrintTo(const VehicleDesign& d, std::ostream* os) { *os << d.name; }

namespace {

class AccelerationTest : public VehicleTest, public ::testing::WithParamInterface<VehicleDesign> {};

TEST_P(AccelerationTest, FullPedalReaches100KmhWithin15sAndTopSpeedIsWellAbove) {
  VehicleParts v = Vehicle(GetParam());
  v.controller->SetPedal(1.0f);
  // -1 marks "not reached yet". It would pass the 15 s limit below, which is why reached is also
  // checked to be above zero.
  float reached = -1.0f;
  // Stops at 130 km/h or after 3600 frames, which is 60 s at 60 frames a second. Counting starts
  // at 1, so f is the number of frames already stepped when the speed is read: f = 600 gives 10 s.
  for (int f = 1; f <= 60 * 60 && v.controller->speed() < 130.0f; ++f) {
    Frames(1);
    // Keeps the first crossing only; later frames above 100 must not overwrite it.
    if (reached < 0 && v.controller->speed() >= 100.0f) reached = f / 60.0f;
  }
  EXPECT_GT(reached, 0.0f);
  EXPECT_LE(reached, 15.0f);
  EXPECT_GE(v.controller->speed(), 130.0f);
  EXPECT_GT(v.root->transform()->position().z, 100.0f);  // it drove along its heading
}

// Sets the four values the presets differ in; the other fields keep the defaults of VehicleDesign.
VehicleDesign Design(const char* name, float accel, float top, int axles) {
  VehicleDesign s;
  s.name = name;
  s.acceleration = accel;
  s.maxSpeedKmh = top;
  s.axles = axles;
  return s;
}

// The lowest top speed here is 145, which leaves room above the 130 the test asks for. A preset
// limited below 130 would run the full 60 s and then fail. The names become test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Presets, AccelerationTest,
                         ::testing::Values(Design("slowCoach", 4.0f, 145.0f, 3), Design("cityBus", 4.5f, 150.0f, 2),
                                           Design("fastCoach", 5.5f, 170.0f, 3)),
                         [](const auto& info) { return info.param.name; });

TEST_F(VehicleTest, ReverseGearBrakesToAStopThenBacksUp) {
  VehicleParts v = Vehicle();
  Gears(v.controller);
  v.controller->SetPedal(1.0f);
  Seconds(8.0f);
  ASSERT_GT(v.controller->speed(), 80.0f);
  // The pedal is not released for the gear change: the same full pedal that gave gas now works as
  // the brake.
  gfi->SetActive(false);
  gbi->SetActive(true);
  // Starts above any real speed, so the first frame's reading replaces it.
  float slowest = 1e9f;
  for (int f = 0; f < 60 * 5; ++f) {
    Frames(1);
    slowest = std::min(slowest, std::abs(v.controller->speed()));
    // Speed is negative when backing up. The loop ends once the vehicle clearly moves backwards,
    // or after 300 frames (5 s).
    if (v.controller->speed() < -1.0f) break;
  }
  EXPECT_LT(slowest, 1.0f);  // it came to rest on the way
  Seconds(20.0f);
  EXPECT_NEAR(v.controller->speed(), -v.controller->reverseMaxKmh, 0.5f);
  // Released in reverse: the gas held through the gear change stays in the input but does not
  // drive the vehicle forward; it coasts toward rest.
  v.controller->SetPedal(0.0f);
  Seconds(5.0f);
  EXPECT_FLOAT_EQ(v.controller->gasInput, 1.0f);
  // Greater here means less negative: the vehicle is already slower than its reverse limit.
  EXPECT_GT(v.controller->speed(), -v.controller->reverseMaxKmh);
  Seconds(30.0f);
  // Exactly zero, so coasting has to end in a real standstill and not in a tiny leftover speed.
  EXPECT_EQ(v.controller->speed(), 0.0f);
}

// The pedal rule: forward -> gas, reverse -> brake (gas untouched), neither -> nothing.
struct PedalCase {
  const char* name;
  bool forward, reverse, parentOff;
  // Expected inputs one frame after the pedal is set. The test seeds gas with 0.3 and brake with
  // 0.2, so finding those values again means the input was left alone.
  float gas, brake;
};
void PrintTo(const PedalCase& c, std::ostream* os) { *os << c.name; }
class PedalTest : public VehicleTest, public ::testing::WithParamInterface<PedalCase> {};

TEST_P(PedalTest, PedalFeedsGasOrBrakeByTheActiveIndicator) {
  const PedalCase& c = GetParam();
  VehicleParts v = Vehicle();
  Gears(v.controller);
  GameObject* hud = GameObject::Create("hud");
  // Only the forward indicator hangs under the hud; switching the hud off hides it and leaves the
  // reverse one as it was.
  gfi->transform()->SetParent(hud->transform());
  gfi->SetActive(c.forward);
  gbi->SetActive(c.reverse);
  if (c.parentOff) hud->SetActive(false);
  // Seeds that differ from each other and from the pedal's 0.8 show which input was written.
  // Forward turns 0.3/0.2 into 0.8/0.0, so it also clears the brake; reverse gives 0.3/0.8.
  v.controller->gasInput = 0.3f;
  v.controller->brakeInput = 0.2f;
  v.controller->SetPedal(0.8f);
  Frames(1);
  EXPECT_FLOAT_EQ(v.controller->gasInput, c.gas);
  EXPECT_FLOAT_EQ(v.controller->brakeInput, c.brake);
}

// With both indicators on, forward wins. In the last case the forward one is switched on itself
// but its parent is off, so it does not count and the pedal goes to the brake.
INSTANTIATE_TEST_SUITE_P(Cases, PedalTest,
                         ::testing::Values(PedalCase{"forward", true, false, false, 0.8f, 0.0f},
                                           PedalCase{"reverse", false, true, false, 0.3f, 0.8f},
                                           PedalCase{"both", true, true, false, 0.8f, 0.0f},
                                           PedalCase{"neither", false, false, false, 0.3f, 0.2f},
                                           PedalCase{"forwardUnderInactiveParent", true, true, true, 0.3f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gears() is not called, so the controller has no indicators to ask and treats the pedal as in
// forward gear.
TEST_F(VehicleTest, WithoutGearProvidersThePedalDrivesForward) {
  VehicleParts v = Vehicle();
  v.controller->SetPedal(0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(v.controller->gasInput, 0.5f);
  EXPECT_FLOAT_EQ(v.controller->brakeInput, 0.0f);
}

// Steering source by the switches.
struct SteerCase {
  const char* name;
  bool wheel, tilt;
  float expected;
};
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }
class SteerTest : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerTest, SteeringInputComesFromTheSwitchedOnSource) {
  VehicleParts v = Vehicle();
  VehicleController* c = v.controller;
  c->useSteeringWheel = GetParam().wheel;
  c->useTiltSteering = GetParam().tilt;
  // Each source gets its own value, so the result tells which one was used. The buttons count as
  // right minus left: 0.2 - 1.0 = -0.8.
  c->steeringWheelInput = 0.25f;
  c->tiltInput = -0.5f;
  c->rightArrow = 0.2f;
  c->leftArrow = 1.0f;
  Frames(1);
  EXPECT_FLOAT_EQ(c->steerInput, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SteerTest,
                         ::testing::Values(SteerCase{"wheel", true, false, 0.25f}, SteerCase{"tilt", false, true, -0.5f},
                                           SteerCase{"wheelWinsOverTilt", true, true, 0.25f},
                                           SteerCase{"buttons", false, false, -0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Light pass: pressed switches the lamps on unless the button put them on; released they follow
// the headlights flag.
struct LightCase {
  const char* name;
  // clickOpt is what the button's provider reports, flag goes into headLightsOn, and lampsBefore
  // is the state the lamps are put in before the frame.
  bool pressed, clickOpt, flag, lampsBefore;
  bool lampsAfter;
};
void PrintTo(const LightCase& c, std::ostream* os) { *os << c.name; }
class LightPassTest : public VehicleTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(LightPassTest, HeadLightObjectsFollowTheLightPassRule) {
  const LightCase& c = GetParam();
  VehicleParts v = Vehicle();
  bool opt = c.clickOpt;
  // Captured by reference, so opt has to live as long as the provider may be called.
  v.controller->lightClickOption = [&opt] { return opt; };
  for (GameObject* l : v.headLights) l->SetActive(c.lampsBefore);
  v.controller->headLightsOn = c.flag;
  v.controller->lightPassPressed = c.pressed;
  Frames(1);
  for (GameObject* l : v.headLights) EXPECT_EQ(l->activeSelf(), c.lampsAfter);
}

// Pressed with the button option on is tested from both lamp states, since "left alone" can only
// be told from "switched" that way. The last case starts with lit lamps so that following the flag
// has to put them out.
INSTANTIATE_TEST_SUITE_P(Cases, LightPassTest,
                         ::testing::Values(LightCase{"pressedLightsUp", true, false, false, false, true},
                                           LightCase{"pressedLeavesButtonLights", true, true, false, false, false},
                                           LightCase{"pressedLeavesButtonLightsOn", true, true, true, true, true},
                                           LightCase{"releasedFollowsFlagOn", false, true, true, false, true},
                                           LightCase{"releasedFollowsFlagOff", false, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, WithoutControlItBrakesToRestAndStaysThere) {
  VehicleParts v = Vehicle();
  v.controller->SetPedal(1.0f);
  Seconds(3.0f);
  ASSERT_GT(v.controller->speed(), 20.0f);
  // The pedal stays at full, so losing control must override it for the vehicle to brake.
  v.controller->canControl = false;
  Seconds(4.0f);
  EXPECT_EQ(v.controller->speed(), 0.0f);
  const glm::vec3 at = v.root->transform()->position();
  Seconds(2.0f);
  // Compared exactly: even the slightest creep during the two seconds fails.
  EXPECT_EQ(v.root->transform()->position(), at);
}

TEST_F(VehicleTest, EngineOffOrHandbrakeOrHeldBodyKeepsItInPlace) {
  VehicleParts v = Vehicle();
  v.controller->SetPedal(1.0f);
  // The full pedal set above is held through the whole test, so in each step only the named hold
  // keeps the vehicle at the origin.
  v.controller->KillOrStartEngine();  // the engine was running: now off
  EXPECT_FALSE(v.controller->engineRunning);
  Seconds(1.0f);
  EXPECT_EQ(v.root->transform()->position(), glm::vec3(0.0f));

  v.controller->StartEngine();
  v.body->constraints = RigidbodyConstraints::FreezePosition;  // the handbrake
  Seconds(1.0f);
  EXPECT_EQ(v.root->transform()->position(), glm::vec3(0.0f));
  EXPECT_EQ(v.controller->speed(), 0.0f);

  v.body->constraints = RigidbodyConstraints::None;
  v.body->SetKinematic(true);  // held at a station
  Seconds(1.0f);
  EXPECT_EQ(v.root->transform()->position(), glm::vec3(0.0f));
  // Nothing holds it any more. That it drives off now proves the pedal was still pressed during
  // the holds.
  v.body->SetKinematic(false);
  Seconds(1.0f);
  EXPECT_GT(v.controller->speed(), 5.0f);
}

TEST_F(VehicleTest, SteeringTurnsTheHeadingBothWaysAndNotAtRest) {
  VehicleParts v = Vehicle();
  v.controller->SetSteer(1.0f);
  Seconds(1.0f);
  EXPECT_NEAR(v.root->transform()->eulerAngles().y, 0.0f, 1e-3f);  // standing still
  v.controller->SetPedal(0.6f);
  Seconds(3.0f);
  const float right = v.root->transform()->eulerAngles().y;
  // The two limits together reject a left turn whether it reads as -10 or as 350.
  EXPECT_GT(right, 10.0f);
  EXPECT_LT(right, 180.0f);
  v.controller->SetSteer(-1.0f);
  Seconds(1.0f);
  EXPECT_LT(v.root->transform()->eulerAngles().y, right - 5.0f);  // turning left now
}

TEST_F(VehicleTest, StopsAtASolidColliderAndReportsTheContacts) {
  VehicleParts v = Vehicle();
  auto* rec = v.root->AddComponent<Recorder>();
  GameObject* wall = GameObject::Create("building");
  // The box is 4 deep around z 60, so it spans 58 to 62, and 10 high around y 5, so it stands on
  // the ground. At 30 wide it cannot be missed by a vehicle driving straight.
  wall->transform()->SetLocalPosition({0, 5, 60});
  wall->AddComponent<BoxCollider>()->SetSize({30, 10, 4});
  v.controller->SetPedal(1.0f);
  Seconds(10.0f);
  // Wall face at z 58; the body reaches 5.5 ahead of the root.
  EXPECT_NEAR(v.root->transform()->position().z, 52.5f, 0.3f);
  // The pedal still pushes against the wall, so the speed is held to a small bound and not to
  // exactly zero.
  EXPECT_LT(std::abs(v.controller->speed()), 1.0f);
  EXPECT_GT(rec->contacts, 0);
  EXPECT_EQ(v.controller->collisionContacts, rec->contacts);
}

TEST_F(VehicleTest, BuiltVehicleHasTaggedWheelsAndBodyThatEnterZones) {
  VehicleParts v = Vehicle();
  ASSERT_EQ(v.wheels.size(), 4u);
  EXPECT_EQ(v.bodyCollider->gameObject()->tag, "mainTruck");
  EXPECT_EQ(v.bodyCollider->transform()->parent()->parent(), v.root->transform());
  EXPECT_EQ(v.root->tag, "Player");
  GameObject* zone = GameObject::Create("station");
  // The zone spans y 0 to 4 and z -9 to 9 around the standing vehicle, so the colliders enter
  // without any driving.
  zone->transform()->SetLocalPosition({0, 2, 0});
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetSize({10, 4, 18});
  box->isTrigger = true;
  auto* rec = zone->AddComponent<Recorder>();
  Frames(3);
  // The order of the enter events is not part of the check. Capitals sort before small letters, so
  // the wheels come ahead of "mainTruck".
  std::sort(rec->entered.begin(), rec->entered.end());
  EXPECT_EQ(rec->entered, (std::vector<std::string>{"WheelObj", "WheelObj", "WheelObj", "WheelObj", "mainTruck"}));
}

TEST_F(VehicleTest, ForcedSpeedIsReportedExactlyUntilThePlaceResetsIt) {
  VehicleParts v = Vehicle();
  v.controller->ForceSpeed(0.5f);
  Frames(10);
  EXPECT_EQ(v.controller->speed(), 0.5f);
  EXPECT_GT(v.root->transform()->position().z, 0.0f);  // creeping at it
  // Placing it elsewhere ends the forced speed and leaves it at rest there.
  v.controller->Place({100, 0, 100}, Transform::FromEuler({0, 90, 0}));
  Frames(1);
  EXPECT_EQ(v.controller->speed(), 0.0f);
  // A speed still forced would have moved it off this spot during the frame just stepped.
  EXPECT_EQ(v.root->transform()->position(), glm::vec3(100, 0, 100));
  EXPECT_NEAR(v.root->transform()->eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(VehicleTest, BadInputIsAClearError) {
  VehicleParts v = Vehicle();
  EXPECT_THROW(
      {
        try {
          v.controller->SetPedal(1.5f);
        } catch (const std::invalid_argument& e) {
          // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the
          // type.
          EXPECT_STREQ(e.what(), "pedal value 1.500000 is outside 0.000000..1.000000");
          throw;
        }
      },
      std::invalid_argument);
  EXPECT_THROW(v.controller->SetSteer(-1.01f), std::invalid_argument);
  // NAN is neither below nor above a limit, so a plain comparison with both ends would let it
  // through.
  EXPECT_THROW(v.controller->SetSteer(NAN), std::invalid_argument);
  // The refused 1.5 was not stored: the pedal is still at its starting value.
  EXPECT_EQ(v.controller->pedal(), 0.0f);

  VehicleDesign bad;
  bad.name = "broken";
  bad.axles = 4;
  try {
    VehicleBuilder::Build(bad);
    // Reached only if Build returns without throwing.
    ADD_FAILURE() << "built a vehicle with 4 axles";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "vehicle 'broken': axles must be 2 or 3, not 4");
  }
}

}  // namespace
