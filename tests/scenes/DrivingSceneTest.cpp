/*
 * Opens the driving scene with the preview flag stored and checks the five buses, their
 * acceleration and the state the scene starts in. The buses share one list in the play manager,
 * and only the first is active at the start. Tests that look at the others therefore search
 * inactive objects too, or switch the buses on themselves. The hand-over of the first bus happens
 * some time after opening, so its result is read only after a wait.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "game/camera/VehicleCamManager.h"
#include "game/core/PlayManager.h"
#include "game/hud/LightManager.h"
#include "game/layout/DeviceUtil.h"
#include "game/passengers/ManagerOnTruck.h"
#include "platform/engine/Transform.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"
#include "platform/vehicle/VehicleChange.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Scenes.h"

namespace {

// The driving scene as the menus enter it.
class DrivingScene : public SceneFixture {
protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Must be stored before the scene opens: the start-up hands the bus over only when the flag is
    // there.
    PlayerPrefs::SetInt("Preview", 1);
    Open("PlayOne");
  }
  PlayManager& pm() { return *PlayManager::instance; }

  static std::vector<const Collider*> Tagged(const GameObject& vehicle, const char* tag) {
    std::vector<const Collider*> out;
    // The true includes inactive objects, without which four of the five buses would seem to have
    // no colliders. The pointers belong to the bus.
    for (const Collider* c : vehicle.GetComponentsInChildren<Collider>(true))
      if (c->CompareTag(tag)) out.push_back(c);
    return out;
  }
};

// What the stations, drop point and cameras rely on, on every one of the five buses.
TEST_F(DrivingScene, EveryBusCarriesItsCollidersAnchorsAndLamps) {
  ASSERT_EQ(pm().playerTruck.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    const GameObject& bus = *pm().playerTruck[i];
    SCOPED_TRACE(bus.name);
    EXPECT_EQ(bus.name, "playerTruck" + std::to_string(i));
    EXPECT_EQ(bus.tag, "Player");
    EXPECT_EQ(bus.activeSelf(), i == 0);

    const auto body = Tagged(bus, "mainTruck");
    ASSERT_EQ(body.size(), 1u);
    // The body is solid and the wheels are triggers, so only the body can be stopped by an
    // obstacle, while both can be noticed by a zone.
    EXPECT_FALSE(body.front()->isTrigger);
    const auto wheels = Tagged(bus, "WheelObj");
    EXPECT_GE(wheels.size(), 4u);
    for (const Collider* wheel : wheels) EXPECT_TRUE(wheel->isTrigger);

    const auto* fittings = bus.GetComponent<ManagerOnTruck>();
    ASSERT_NE(fittings, nullptr);
    EXPECT_TRUE(fittings->InView && fittings->MirrorObject && fittings->PassangerView && fittings->Driver);
    const auto* lamps = bus.GetComponent<LightManager>();
    ASSERT_NE(lamps, nullptr);
    EXPECT_FALSE(lamps->LightLeft.empty() || lamps->LightRight.empty());
  }
}

// Every bus makes 100 km/h from rest within 15 s on full pedal, side by side on open ground.
TEST_F(DrivingScene, EveryBusReaches100KmhWithin15Seconds) {
  std::vector<VehicleController*> buses;
  for (std::size_t i = 0; i < pm().playerTruck.size(); ++i) {
    GameObject& bus = *pm().playerTruck[i];
    bus.SetActive(true);
    auto* controller = bus.GetComponent<VehicleController>();
    // Lanes are 50 apart, x from -20000 to -19800 for five buses, so they do not touch. The
    // quaternion is w first, hence no rotation: all drive in parallel.
    controller->Place({-20000.0f + 50.0f * static_cast<float>(i), 0.0f, -20000.0f}, glm::quat(1, 0, 0, 0));
    // Control and engine are set by hand, as this test does not wait for the start-up to do it.
    controller->canControl = true;
    controller->StartEngine();
    controller->SetPedal(1.0f);
    buses.push_back(controller);
  }
  // -1 means not reached; the loop ends at 15 s, so any value from 0 up was in time.
  std::vector<double> reached(buses.size(), -1.0);
  const double start = Time::time;
  while (Time::time - start < 15.0) {
    Frames(1);
    for (std::size_t i = 0; i < buses.size(); ++i)
      if (reached[i] < 0 && buses[i]->speed() >= 100.0f) reached[i] = Time::time - start;
  }
  for (std::size_t i = 0; i < buses.size(); ++i) EXPECT_GE(reached[i], 0.0) << "playerTruck" << i;
}

TEST_F(DrivingScene, StartsInForwardGearWithTheMinimapAndCamerasOnTheBus) {
  // The forward indicator must be active with all its parents, as the pedal rule ignores one under
  // a switched-off parent.
  EXPECT_TRUE(pm().GFI->activeInHierarchy());
  EXPECT_FALSE(pm().GBI->activeSelf());
  GameObject& bus = *pm().playerTruck.front();
  EXPECT_EQ(Minimap::instance->target.get(), &bus);
  EXPECT_EQ(Minimap::instance->mapPlane->transform()->position(), pm().MapTransform->transform()->position());
  EXPECT_EQ(Minimap::instance->followHeight(), pm().MapHight_T);
  ASSERT_TRUE(VehicleChange::instance);
  EXPECT_EQ(VehicleChange::instance->vehicles.front().get(), bus.GetComponent<VehicleController>());

  // The start-up hands it over and restores the controls.
  Seconds(2.2f);
  auto* controller = bus.GetComponent<VehicleController>();
  EXPECT_TRUE(controller->canControl && controller->engineRunning);
  EXPECT_EQ(PlayerPrefs::GetInt("ControlsSet"), 2);
  EXPECT_EQ(FindObjectOfType<VehicleCamManager>()->target.get(), bus.transform());
}

}  // namespace
