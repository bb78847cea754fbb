/*
 * Builds a truck with a trailer on a hitch and checks the trailer's mass rule and how it follows
 * the truck. The mass tests set the reverse indicator and the speed directly, then let a few
 * frames pass before reading the mass. The turning test drives the truck with pedal and steering
 * over simulated seconds and compares headings through dot products, where 1 means aligned.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/TruckTrailer.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace {

// A truck with its trailer body hung on a hitch behind it, and the reverse-gear indicator.
class TrailerTest : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    Build([&] {
      VehicleDesign design;
      design.size = {2.5f, 3.2f, 7.0f};
      truck = VehicleBuilder::Build(design);
      gbi = GameObject::Create("GBI");
      GameObject* body = GameObject::Create("Trailer", truck.root->transform());
      // Kinematic, so physics forces do not move this body.
      body->AddComponent<Rigidbody>()->SetKinematic(true);
      trailer = body->AddComponent<TruckTrailer>();
      trailer->towingVehicle = truck.controller;
      trailer->hitch = {0.0f, 0.0f, -4.0f};
      trailer->axleDistance = 8.0f;
      // The trailer gets a function that returns the indicator object; the tests signal reverse
      // gear by switching that object on or off.
      trailer->reverseGearIndicator = [this] { return gbi; };
    });
    Frames(1);
  }
  float Mass() { return trailer->GetComponent<Rigidbody>()->mass(); }

  VehicleParts truck;
  TruckTrailer* trailer = nullptr;
  GameObject* gbi = nullptr;
};

struct MassCase {
  const char* what;
  bool reverse;
  float kmh;
  float mass;
};

void PrintTo(const MassCase& c, std::ostream* os) { *os << c.what; }

class TrailerMass : public TrailerTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(TrailerMass, IsLightOnlyWhenReversingBelowThreeKmh) {
  const MassCase& c = GetParam();
  gbi->SetActive(c.reverse);
  truck.controller->ForceSpeed(c.kmh);
  // The mass is read only after some frames, since setting the inputs does not change it by
  // itself.
  Frames(3);
  EXPECT_FLOAT_EQ(Mass(), c.mass);
}

// The limit is strict: reversing at 2.9 km/h gives 100, while exactly 3.0 already gives 1500.
// Going forward the speed makes no difference.
INSTANTIATE_TEST_SUITE_P(Cases, TrailerMass,
                         ::testing::Values(MassCase{"reverse_2_9", true, 2.9f, 100.0f},
                                           MassCase{"reverse_3", true, 3.0f, 1500.0f},
                                           MassCase{"forward_2_9", false, 2.9f, 1500.0f},
                                           MassCase{"forward_3", false, 3.0f, 1500.0f},
                                           MassCase{"forward_0", false, 0.0f, 1500.0f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TrailerTest, HangsBehindTheTruckAndSwingsInBehindItThroughATurn) {
  gbi->SetActive(false);
  Frames(2);
  const glm::vec3 hitch = truck.root->transform()->TransformPoint({0.0f, 0.0f, -4.0f});
  EXPECT_NEAR(glm::distance(trailer->transform()->position(), hitch), 0.0f, 0.3f);
  EXPECT_NEAR(glm::dot(trailer->heading(), truck.root->transform()->forward()), 1.0f, 1e-3f);

  // A hard turn: the trailer lags behind the cab's heading, then lines up again on the straight.
  truck.controller->SetPedal(1.0f);
  // Gains speed before steering, as a standing truck would not turn.
  Seconds(4.0f);
  truck.controller->SetSteer(1.0f);
  Seconds(1.5f);
  const float lag = glm::dot(trailer->heading(), glm::vec3(truck.root->transform()->forward().x, 0.0f,
                                                           truck.root->transform()->forward().z));
  // A cosine of 0.999 is an angle of about 2.6 degrees.
  EXPECT_LT(lag, 0.999f) << "it does not turn rigidly with the truck";
  const glm::vec3 pin = truck.root->transform()->TransformPoint({0.0f, 0.0f, -4.0f});
  // Compares x and z only, so a difference in height does not count against the hitch.
  EXPECT_NEAR(std::hypot(trailer->transform()->position().x - pin.x, trailer->transform()->position().z - pin.z), 0.0f,
              0.5f);
  truck.controller->SetSteer(0.0f);
  Seconds(6.0f);
  const glm::vec3 f = truck.root->transform()->forward();
  // Allows about 8 degrees of remaining angle after six seconds of straight driving.
  EXPECT_GT(glm::dot(trailer->heading(), glm::normalize(glm::vec3(f.x, 0.0f, f.z))), 0.99f);
}

}  // namespace
