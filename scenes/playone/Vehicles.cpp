#include "scenes/playone/Vehicles.h"

#include <array>
#include <string>
#include <tuple>

#include "game/camera/VehicleCamManager.h"
#include "game/camera/WheelCameraMount.h"
#include "game/core/PlayManager.h"
#include "game/hud/LightManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleChange.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/SceneKit.h"
#include "scenes/playone/Loads.h"

namespace {

struct Bus {
  VehicleDesign design;
  bool wheelCamera;
};

// Every bus reaches 100 km/h from rest in under 15 s on full pedal (a bus of top speed T and
// pull a needs T / a * ln(T / (T - 100 km/h)) seconds).
Bus MakeBus(const char* name, glm::vec3 size, int axles, float mass, float topKmh, float pull, float camDist,
            float camHeight, bool wheelCamera) {
  VehicleDesign d;
  d.name = name;
  d.size = size;
  d.axles = axles;
  d.mass = mass;
  d.maxSpeedKmh = topKmh;
  d.acceleration = pull;
  d.cameraDistance = camDist;
  d.cameraHeight = camHeight;
  return {d, wheelCamera};
}

const std::array<Bus, Vehicles::kCount>& Buses() {
  static const std::array<Bus, Vehicles::kCount> buses{
      MakeBus("playerTruck0", {2.5f, 3.0f, 10.0f}, 2, 11000.0f, 140.0f, 4.5f, 14.0f, 5.0f, true),
      MakeBus("playerTruck1", {2.55f, 3.1f, 12.0f}, 2, 12500.0f, 140.0f, 4.2f, 15.0f, 5.5f, false),
      MakeBus("playerTruck2", {2.55f, 3.5f, 12.5f}, 3, 14000.0f, 150.0f, 4.0f, 16.0f, 6.0f, true),
      MakeBus("playerTruck3", {2.55f, 4.3f, 11.5f}, 2, 15000.0f, 135.0f, 4.0f, 16.0f, 7.0f, true),
      MakeBus("playerTruck4", {2.55f, 3.7f, 13.5f}, 3, 16000.0f, 160.0f, 4.4f, 18.0f, 6.0f, true),
  };
  return buses;
}

// The trucks of truck mode: tractor units that tow the job's trailer.
const std::array<Bus, Vehicles::kCount>& Trucks() {
  static const std::array<Bus, Vehicles::kCount> trucks{
      MakeBus("playerTruck0", {2.5f, 3.2f, 7.0f}, 2, 9000.0f, 140.0f, 4.5f, 20.0f, 6.0f, true),
      MakeBus("playerTruck1", {2.5f, 3.3f, 7.2f}, 2, 9500.0f, 140.0f, 4.3f, 20.0f, 6.0f, false),
      MakeBus("playerTruck2", {2.55f, 3.4f, 7.6f}, 3, 10500.0f, 150.0f, 4.2f, 21.0f, 6.5f, true),
      MakeBus("playerTruck3", {2.55f, 3.6f, 7.8f}, 3, 11000.0f, 150.0f, 4.2f, 21.0f, 6.5f, true),
      MakeBus("playerTruck4", {2.55f, 3.8f, 8.0f}, 3, 12000.0f, 160.0f, 4.4f, 22.0f, 7.0f, true),
  };
  return trucks;
}

GameObject* HudObject(Ref<GameObject> PlayManager::*field) {
  PlayManager* pm = PlayManager::instance.get();
  return pm ? (pm->*field).get() : nullptr;
}

// The controller reads the HUD's gear indicators and light option through the current manager.
void WireToHud(VehicleController& controller) {
  controller.forwardGearIndicator = [] { return HudObject(&PlayManager::GFI); };
  controller.reverseGearIndicator = [] { return HudObject(&PlayManager::GBI); };
  controller.lightClickOption = [] {
    PlayManager* pm = PlayManager::instance.get();
    return pm && pm->isLightClickOpt;
  };
  controller.canControl = false;
  controller.runEngineAtStart = false;
}

// Cab and passenger camera anchors, mirror and driver models.
void AddFittings(GameObject& root, const VehicleDesign& d) {
  const float eye = d.groundClearance + d.size.y * 0.7f;
  auto* fittings = root.AddComponent<ManagerOnTruck>();
  fittings->InView = SceneKit::NodeAt("InView", &root, {-d.size.x * 0.25f, eye, d.size.z * 0.5f - 0.8f})->transform();
  fittings->MirrorObject = SceneKit::NodeAt("MirrorObject", &root, {-d.size.x * 0.5f, eye, d.size.z * 0.5f - 0.3f});
  fittings->MirrorObject->SetActive(false);
  GameObject* aisle = SceneKit::NodeAt("PassangerView", &root, {0.0f, eye + 0.3f, -d.size.z * 0.4f});
  fittings->PassangerView = aisle;
  fittings->Driver = SceneKit::NodeAt("Driver", &root, {-d.size.x * 0.25f, d.groundClearance + 1.0f, d.size.z * 0.5f - 1.0f});
}

// Front and rear indicator lamps on each side, off until they blink.
void AddIndicators(GameObject& root, const VehicleDesign& d) {
  auto* lamps = root.AddComponent<LightManager>();
  GameObject* group = SceneKit::Node("Indicators", &root);
  const float y = d.groundClearance + 0.6f;
  const float x = d.size.x * 0.5f;
  const float z = d.size.z * 0.5f;
  for (const auto& [name, at, left] : {std::tuple{"IndicatorFL", glm::vec3(-x, y, z), true},
                                       std::tuple{"IndicatorRL", glm::vec3(-x, y, -z), true},
                                       std::tuple{"IndicatorFR", glm::vec3(x, y, z), false},
                                       std::tuple{"IndicatorRR", glm::vec3(x, y, -z), false}}) {
    GameObject* lamp = SceneKit::NodeAt(name, group, at);
    lamp->SetActive(false);
    (left ? lamps->LightLeft : lamps->LightRight).push_back(lamp);
  }
}

// The wheel camera looks back along the side from just behind the front wheel.
void AddWheelCamera(GameObject& root, const VehicleDesign& d) {
  GameObject* mount = SceneKit::NodeAt("WheelCameraMount", &root, {d.size.x * 0.5f + 0.3f, 0.8f, d.size.z * 0.25f});
  mount->transform()->SetLocalEulerAngles({5.0f, 180.0f, 0.0f});
  mount->AddComponent<WheelCameraMount>();
}

}  // namespace

GameObject* Vehicles::Build(int index, bool truck) {
  const Bus& bus = At(truck ? Trucks() : Buses(), index);
  VehicleParts parts = VehicleBuilder::Build(bus.design);
  WireToHud(*parts.controller);
  AddFittings(*parts.root, bus.design);
  if (truck)
    Loads::AddTrailer(parts, bus.design);
  else
    Loads::AddBusFittings(*parts.root, bus.design);
  AddIndicators(*parts.root, bus.design);
  if (bus.wheelCamera) AddWheelCamera(*parts.root, bus.design);
  if (index != 0) parts.root->SetActive(false);
  return parts.root;
}

void Vehicles::BuildCameraRig(PlayManager& pm) {
  GameObject* rig = GameObject::Find("MainCamera");
  if (!rig) throw MissingReferenceError("the driving scene has no object named \"MainCamera\"");
  GameObject* first = pm.playerTruck.empty() ? nullptr : pm.playerTruck.front().get();

  // The chase camera starts on the first vehicle; the orbit camera waits for its view.
  auto* chase = rig->AddComponent<ChaseCamera>();
  if (first) chase->playerVehicle = first->transform();
  rig->AddComponent<OrbitCamera>()->SetEnabled(false);

  // The changer starts in the selection state, so the start-up's PlayGame hands the vehicle over.
  auto* changer = rig->AddComponent<VehicleChange>();
  changer->vehicles.push_back(first ? first->GetComponent<VehicleController>() : nullptr);
  changer->activeObjectIdx = 0;
  changer->selectScreen = true;

  auto* cameras = rig->AddComponent<VehicleCamManager>();
  cameras->useOrbitCamera = true;
  cameras->PreviewOn = true;
  Transform* speedometer = pm.PlayPanel ? pm.PlayPanel->transform()->Find("Speedometer") : nullptr;
  cameras->ThisObject = speedometer ? speedometer->gameObject() : nullptr;
  // The view switch sits at the left edge, clear of the menu row above and the controls below.
  if (pm.PlayPanel)
    SceneKit::Arrange({SceneKit::ButtonFor(pm.PlayPanel.get(), cameras, "ChangeCamera")}, 1, {0.06f, 0.5f},
                      {130.0f, 90.0f});

  // Taking control: the camera manager on this object follows the vehicle from the chase view.
  Ref<VehicleCamManager> manager(cameras);
  changer->activateCameraManager = [manager](Transform& vehicle) {
    VehicleCamManager* m = manager.get();
    if (!m) return;
    m->SetEnabled(true);
    m->target = &vehicle;
    m->cameraChangeCount = 7;
    m->ChangeCamera();
  };
}
