/*
 * Checks the switch between vehicle selection and driving, the two cameras that can follow a
 * vehicle, and a trailer's mass, centre of mass and torque. ChangerTest puts the camera, both
 * camera behaviours and the changer on one object, so the camera tests switch off the behaviour
 * they do not want before placing or following. The trailer cases build their own truck, because
 * the reverse indicator depends on the row. Frames must pass before a changed setting shows in the
 * camera or the body.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/TruckTrailer.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleChange.h"
#include "platform/vehicle/VehicleController.h"

namespace {

class ChangerTest : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    Build([&] {
      bus = VehicleBuilder::Build(VehicleDesign{});
      GameObject* cam = GameObject::Create("DrivingCamera");
      cam->tag = "MainCamera";
      camera = cam->AddComponent<Camera>();
      chase = cam->AddComponent<ChaseCamera>();
      orbit = cam->AddComponent<OrbitCamera>();
      changer = cam->AddComponent<VehicleChange>();
      changer->vehicles = {bus.controller};
      // Stands in for the camera manager and records each transform it is handed, so a test can
      // check both the target and the number of calls.
      changer->activateCameraManager = [this](Transform& t) { activated.push_back(&t); };
    });
    Frames(1);
  }
  VehicleParts bus;
  Camera* camera = nullptr;
  ChaseCamera* chase = nullptr;
  OrbitCamera* orbit = nullptr;
  VehicleChange* changer = nullptr;
  std::vector<Transform*> activated;
};

TEST_F(ChangerTest, SelectClickTogglesBetweenDrivingAndSelection) {
  EXPECT_EQ(VehicleChange::instance.get(), changer);
  // The changer begins in selection, so the first click leads to driving and the second back.
  ASSERT_TRUE(changer->selectScreen);
  changer->SelectClick();
  EXPECT_FALSE(changer->selectScreen);
  EXPECT_TRUE(bus.controller->canControl);
  EXPECT_TRUE(bus.controller->engineRunning);  // stopped in step 2, so the toggle starts it
  EXPECT_FALSE(bus.controller->runEngineAtStart);
  EXPECT_EQ(chase->playerVehicle.get(), bus.root->transform());
  EXPECT_EQ(activated, std::vector<Transform*>{bus.root->transform()});
  EXPECT_FALSE(orbit->enabled());
  EXPECT_EQ(changer->mainCamera.get(), camera);
  ASSERT_EQ(changer->objects.size(), 1u);
  EXPECT_EQ(changer->objects[0].get(), bus.root);

  changer->SelectClick();
  EXPECT_TRUE(changer->selectScreen);
  EXPECT_FALSE(bus.controller->canControl);
  EXPECT_FALSE(bus.controller->engineRunning);
  // Going back to selection does not call the camera manager again.
  EXPECT_EQ(activated.size(), 1u);
}

TEST_F(ChangerTest, IndexOutsideTheListStopsAfterRefreshingTheCamera) {
  // The list holds one vehicle, so 0 is the only valid index.
  changer->activeObjectIdx = 3;
  // A successful switch to driving turns the orbit camera off. Turning it on here lets the later
  // check show that the click stopped before that step.
  orbit->SetEnabled(true);
  changer->SelectClick();
  EXPECT_TRUE(changer->selectScreen);
  EXPECT_FALSE(bus.controller->canControl);  // step 2 still ran for every entry
  EXPECT_FALSE(bus.controller->engineRunning);
  EXPECT_EQ(changer->mainCamera.get(), camera);
  EXPECT_TRUE(orbit->enabled());
  EXPECT_TRUE(activated.empty());

  changer->activeObjectIdx = 0;
  // The index is valid again but the entry is empty, so the click must leave the selection screen
  // on.
  changer->vehicles = {Ref<VehicleController>()};  // a destroyed vehicle
  changer->SelectClick();
  EXPECT_TRUE(changer->selectScreen);
}

TEST_F(ChangerTest, ChaseCameraSitsBehindAndAboveLookingAtTheVehicle) {
  chase->playerVehicle = bus.root->transform();
  chase->distance = 10.0f;
  chase->height = 4.0f;
  bus.root->transform()->SetPosition({100, 0, 50});
  // A yaw of 90 degrees turns the heading from +z to +x, so behind means a smaller x: 100 - 10 =
  // 90. The height is added to the vehicle's y, 0 + 4 = 4, and z stays 50.
  bus.root->transform()->SetEulerAngles({0, 90, 0});  // heading +x
  Frames(1);
  const glm::vec3 p = camera->transform()->position();
  EXPECT_NEAR(p.x, 90.0f, 1e-3f);
  EXPECT_NEAR(p.y, 4.0f, 1e-3f);
  EXPECT_NEAR(p.z, 50.0f, 1e-3f);
  const glm::vec3 f = camera->transform()->forward();
  // The dot product of two unit vectors is the cosine of the angle between them, so the view may
  // miss the vehicle's position by about 2.6 degrees at most.
  EXPECT_GT(glm::dot(f, glm::normalize(glm::vec3(100, 0, 50) - p)), 0.999f);

  // Switched off it leaves the camera where the manager puts it.
  chase->SetEnabled(false);
  camera->transform()->SetPosition({0, 0, 0});
  Frames(1);
  EXPECT_EQ(camera->transform()->position(), glm::vec3(0.0f));
}

TEST_F(ChangerTest, OrbitCameraKeepsItsDistanceAndTurnsWhileDragged) {
  // Both behaviours move the same camera, so the chase camera has to be off for the distance to be
  // the orbit camera's own.
  chase->SetEnabled(false);
  orbit->target = bus.root->transform();
  orbit->distance = 20.0f;
  Frames(1);
  const glm::vec3 target = bus.root->transform()->position();
  EXPECT_NEAR(glm::length(camera->transform()->position() - target), 20.0f, 1e-3f);
  const float x0 = orbit->x;
  Input::SetMouseButton(0, true);
  // The first frame with the button held sets a known mouse position, so that the move to (10, 0)
  // is a clear drag.
  Input::MoveMouse({0, 0});
  Frames(1);
  Input::MoveMouse({10, 0});
  Frames(1);
  Input::SetMouseButton(0, false);
  EXPECT_NE(orbit->x, x0);
  // Turning changes the angle only; the camera stays on a sphere of radius 20 around the target.
  EXPECT_NEAR(glm::length(camera->transform()->position() - target), 20.0f, 1e-3f);
  // Far outside the range, so the next frame has to bring it back to the upper limit.
  orbit->y = 500.0f;
  Frames(1);
  EXPECT_EQ(orbit->y, orbit->yMaxLimit);
}

// The trailer's mass rule: light only when reversing below 3 km/h.
struct TrailerCase {
  // Used for failure messages and as the test's name, so it may hold only letters, digits and
  // underscores.
  const char* name;
  bool reverse;
  float towKmh;
  float mass;
};
void PrintTo(const TrailerCase& c, std::ostream* os) { *os << c.name; }
class TrailerTest : public TestWorld, public ::testing::WithParamInterface<TrailerCase> {};

TEST_P(TrailerTest, MassFollowsReverseIndicatorAndTowingSpeed) {
  const TrailerCase& c = GetParam();
  VehicleParts truck;
  TruckTrailer* trailer = nullptr;
  GameObject* gbi = nullptr;
  Build([&] {
    truck = VehicleBuilder::Build(VehicleDesign{});
    gbi = GameObject::Create("GBI");
    // Set while building, so the indicator already has its state when the first frame runs.
    gbi->SetActive(c.reverse);
    GameObject* body = GameObject::Create("Trailer", truck.root->transform());
    body->AddComponent<Rigidbody>()->SetKinematic(true);
    GameObject* com = GameObject::Create("Com1", body->transform());
    // The offset is local to the trailer, and the body's centre of mass is expected to take over
    // exactly this value.
    com->transform()->SetLocalPosition({0, 1, -2});
    trailer = body->AddComponent<TruckTrailer>();
    trailer->towingVehicle = truck.controller;
    trailer->COM = com->transform();
    trailer->reverseGearIndicator = [gbi] { return gbi; };
  });
  truck.controller->ForceSpeed(c.towKmh);
  // The trailer mirrors the towing vehicle's pedal, so 0.7 must come back as its wheelMotorTorque.
  truck.controller->SetPedal(0.7f);
  Frames(3);
  auto* body = trailer->GetComponent<Rigidbody>();
  EXPECT_EQ(body->mass(), c.mass);
  EXPECT_EQ(body->centerOfMass, glm::vec3(0, 1, -2));
  EXPECT_FLOAT_EQ(trailer->wheelMotorTorque, 0.7f);
}

// Two rows differ only in speed, 2.9 against 3.0, and mark the limit from both sides. The third
// has the lowest speed but no reverse gear, and stays heavy.
INSTANTIATE_TEST_SUITE_P(Cases, TrailerTest,
                         ::testing::Values(TrailerCase{"reverseSlow", true, 2.9f, 100.0f},
                                           TrailerCase{"reverseAtThree", true, 3.0f, 1500.0f},
                                           TrailerCase{"forwardSlow", false, 0.0f, 1500.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
