#include "platform/vehicle/VehicleChange.h"

#include "platform/media/Camera.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/VehicleController.h"

void VehicleChange::Awake() { instance = this; }

void VehicleChange::SelectClick() {
  // 1. objects from vehicles
  objects.assign(vehicles.size(), Ref<GameObject>());
  for (std::size_t i = 0; i < vehicles.size(); ++i)
    if (VehicleController* v = vehicles[i].get()) objects[i] = v->gameObject();

  // 2. every vehicle out of control with its engine stopped
  for (const auto& ref : vehicles)
    if (VehicleController* v = ref.get()) {
      v->canControl = false;
      v->runEngineAtStart = false;
      v->engineRunning = false;
    }

  // 3. the main camera
  mainCamera = Camera::main();

  // A missing vehicle at the index ends the call here.
  if (!InRange(objects, activeObjectIdx) || !objects[static_cast<std::size_t>(activeObjectIdx)]) return;
  GameObject* chosen = objects[static_cast<std::size_t>(activeObjectIdx)].get();
  VehicleController* controller = chosen->GetComponent<VehicleController>();
  if (!controller) return;

  if (selectScreen) {
    // 4. drive it: control, engine on, cameras on it
    selectScreen = false;
    controller->canControl = true;
    controller->KillOrStartEngine();
    if (auto* chase = GetComponent<ChaseCamera>()) chase->playerVehicle = chosen->transform();
    if (activateCameraManager) activateCameraManager(*chosen->transform());
  } else {
    // 5. back to selection
    selectScreen = true;
    controller->canControl = false;
    controller->engineRunning = false;
  }

  // 6. the orbit camera off either way
  if (auto* orbit = GetComponent<OrbitCamera>()) orbit->SetEnabled(false);
}

const MethodTable& VehicleChange::Methods() const {
  static const MethodTable t = MethodTable().Add("SelectClick", &VehicleChange::SelectClick);
  return t;
}
