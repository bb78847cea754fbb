#include <gtest/gtest.h>

#include "game/hud/DrivingFixture.h"
#include "platform/engine/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleCameraSetting.h"

namespace {

class DrivingCameras : public DrivingFixture {
protected:
  Transform& rig() { return *cameras().transform(); }
  Camera& lens() { return *cameras().GetComponent<Camera>(); }
  void PressC() {
    Input::SetKey(KeyCode::C, true);
    Frames(1);
    Input::SetKey(KeyCode::C, false);
    Frames(1);
  }
  // The bus handed over at once, in the chase view.
  void Drive() {
    pm().PlayGame();
    ASSERT_EQ(cameras().cameraChangeCount, 0);
  }
};

// Control arrives 1 s after the scene starts, the stored control mode 1.1 s later.
TEST_F(DrivingCameras, TheStartUpHandsTheBusOverAfterOneSecondAndRestoresControlsAt2_1) {
  PlayerPrefs::SetInt("Preview", 0);
  shape.preview = false;
  Open();
  const double start = Time::time;
  auto until = [&](double t) {
    while (Time::time < start + t) Frames(1);
  };
  until(0.95);
  EXPECT_FALSE(bus().canControl);
  until(1.05);
  EXPECT_TRUE(bus().canControl && bus().engineRunning);
  EXPECT_EQ(pm().playerIns.get(), bus().gameObject());
  EXPECT_EQ(cameras().cameraChangeCount, 0);
  EXPECT_EQ(pm().ShowPreview, 0);
  until(2.05);
  EXPECT_FALSE(PlayerPrefs::HasKey("ControlsSet"));
  until(2.15);
  EXPECT_EQ(PlayerPrefs::GetInt("ControlsSet"), 2);
  EXPECT_TRUE(bus().canControl && bus().engineRunning);  // the start-up ran once
}

TEST_F(DrivingCameras, WithoutAStoredPreviewFlagTheStartUpStoresZeroAndHandsNothingOver) {
  shape.preview = false;
  Open();
  EXPECT_EQ(PlayerPrefs::GetInt("Preview", -1), 0);
  EXPECT_EQ(pm().ShowPreview, 0);
  Seconds(3.0f);
  EXPECT_FALSE(bus().canControl);
  EXPECT_FALSE(PlayerPrefs::HasKey("ControlsSet"));
}

struct CycleRow {
  const char* name;
  bool cockpit, wheel, orbit;
  std::vector<int> views;  // after each press of C
};
void PrintTo(const CycleRow& c, std::ostream* os) { *os << c.name; }

class ViewCycle : public DrivingCameras, public ::testing::WithParamInterface<CycleRow> {};

// 0 chase, 1 cab, 3 cockpit, 4 wheel, 6 orbit; 2 and 5 are never views, and a view the bus
// cannot show is passed over.
TEST_P(ViewCycle, KeyCStepsThroughTheViewsTheBusHas) {
  shape = {GetParam().cockpit, GetParam().wheel, GetParam().orbit, false};
  Open();
  Drive();
  std::vector<int> seen;
  for (std::size_t i = 0; i < GetParam().views.size(); ++i) {
    PressC();
    seen.push_back(cameras().cameraChangeCount);
  }
  EXPECT_EQ(seen, GetParam().views);
}

INSTANTIATE_TEST_SUITE_P(
    Buses, ViewCycle,
    ::testing::Values(CycleRow{"AllViews", true, true, true, {1, 3, 4, 6, 0, 1}},
                      CycleRow{"NoMarkersNoOrbit", false, false, false, {1, 0, 1, 0}},
                      CycleRow{"CockpitOnly", true, false, false, {1, 3, 0, 1}},
                      CycleRow{"WheelAndOrbit", false, true, true, {1, 4, 6, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// What each view does to the camera, the HUD code and the mirror.
TEST_F(DrivingCameras, EachViewPlacesTheCameraAndSetsTheHudCode) {
  shape.orbit = true;
  shape.preview = false;
  Open();
  Drive();
  ManagerOnTruck& fittings = *bus().GetComponent<ManagerOnTruck>();
  Transform* busTransform = bus().transform();
  auto* chase = cameras().GetComponent<ChaseCamera>();
  auto* orbit = cameras().GetComponent<OrbitCamera>();

  // 0 chase: detached, chase camera on.
  EXPECT_EQ(rig().parent(), nullptr);
  EXPECT_TRUE(chase->enabled());
  EXPECT_FALSE(orbit->enabled());

  // 1 cab: on the InView anchor, wide lens, mirror shown, cab HUD.
  cameras().ChangeCamera();
  EXPECT_EQ(rig().parent(), busTransform);
  EXPECT_LT(glm::distance(rig().position(), fittings.InView->position()), 1e-4f);
  EXPECT_EQ(lens().fieldOfView, 80.0f);
  EXPECT_TRUE(fittings.MirrorObject->activeSelf());
  EXPECT_EQ(pm().CameraCount, 6);
  EXPECT_FALSE(chase->enabled() || orbit->enabled());

  // 3 cockpit: the marker's local pose, mirror off, normal HUD.
  cameras().ChangeCamera();
  const Transform* cockpit = busTransform->Find("CockpitCamera");
  EXPECT_EQ(rig().localPosition(), cockpit->localPosition());
  EXPECT_EQ(lens().fieldOfView, 60.0f);
  EXPECT_FALSE(fittings.MirrorObject->activeSelf());
  EXPECT_EQ(pm().CameraCount, 0);

  // 4 wheel.
  cameras().ChangeCamera();
  EXPECT_EQ(rig().localPosition(), busTransform->Find("WheelCameraMount")->localPosition());

  // 6 orbit: detached, orbit camera on the bus at the bus's own distance.
  cameras().ChangeCamera();
  EXPECT_EQ(rig().parent(), nullptr);
  EXPECT_TRUE(orbit->enabled());
  EXPECT_FALSE(chase->enabled());
  EXPECT_EQ(orbit->target.get(), busTransform);
  EXPECT_EQ(orbit->distance, bus().GetComponent<VehicleCameraSetting>()->distance);
  EXPECT_EQ(chase->distance, cameras().dist);
}

TEST_F(DrivingCameras, ChangeCameraWithoutATargetDoesNothing) {
  shape.preview = false;
  Open();
  cameras().target = nullptr;
  cameras().ChangeCamera();
  EXPECT_EQ(cameras().cameraChangeCount, 0);
}

// The passenger view, after which the next change goes to the chase view; the body comes to
// rest either way.
TEST_F(DrivingCameras, ThePassengerViewAndBackToTheCycle) {
  shape.preview = false;
  Open();
  Drive();
  ManagerOnTruck& fittings = *bus().GetComponent<ManagerOnTruck>();
  fittings.PassangerViewShow = true;
  bus().SetPedal(1.0f);
  Seconds(1.0f);
  cameras().PassangerCamera();
  EXPECT_EQ(cameras().cameraChangeCount, 6);
  EXPECT_EQ(rig().parent(), bus().transform());
  EXPECT_LT(glm::distance(rig().position(), fittings.PassangerView->transform()->position()), 1e-4f);
  EXPECT_TRUE(On(pm().PassangerBoardPanel));
  EXPECT_EQ(bus().body()->velocity, glm::vec3(0.0f));

  fittings.PassangerViewShow = false;
  cameras().PassangerCamera();
  EXPECT_FALSE(On(pm().PassangerBoardPanel));
  EXPECT_EQ(cameras().cameraChangeCount, 0);
  EXPECT_EQ(rig().parent(), nullptr);

  // Over the result page the boarding panel stays away.
  pm().CompletePanel->SetActive(true);
  fittings.PassangerViewShow = true;
  cameras().PassangerCamera();
  EXPECT_EQ(cameras().cameraChangeCount, 6);
  EXPECT_FALSE(On(pm().PassangerBoardPanel));
}

TEST_F(DrivingCameras, InTruckModeThePassengerViewChangesNothing) {
  shape.preview = false;
  Open();
  Drive();
  pm().CoachBusActive = false;
  bus().GetComponent<ManagerOnTruck>()->PassangerViewShow = true;
  cameras().PassangerCamera();
  EXPECT_EQ(cameras().cameraChangeCount, 0);
  EXPECT_EQ(rig().parent(), nullptr);
  EXPECT_FALSE(On(pm().PassangerBoardPanel));
}

}  // namespace
