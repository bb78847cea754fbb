#include "game/camera/VehicleCamManager.h"

#include "game/camera/WheelCameraMount.h"
#include "game/core/PlayManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/CockpitCameraMarker.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/VehicleCameraSetting.h"

namespace {

constexpr int kViews = 7;  // view numbers 0..6

void SetOn(GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

void SetOn(const Ref<GameObject>& object, bool on) { SetOn(object.get(), on); }

template <class T>
void Enable(const Ref<T>& behaviour, bool on) {
  if (T* b = behaviour.get()) b->SetEnabled(on);
}

ManagerOnTruck* FittingsOf(const Transform* vehicle) {
  return vehicle ? vehicle->gameObject()->GetComponent<ManagerOnTruck>() : nullptr;
}

GameObject* InViewObject(const ManagerOnTruck* fittings) {
  Transform* anchor = fittings ? fittings->InView.get() : nullptr;
  return anchor ? anchor->gameObject() : nullptr;
}

}  // namespace

// ---- hooks

void VehicleCamManager::Start() {
  // 1. The cameras on this object and the vehicle the chase camera follows.
  cameraChangeCount = 0;
  carCamera = GetComponent<ChaseCamera>();
  target = carCamera ? carCamera->playerVehicle.get() : nullptr;
  orbitScript = GetComponent<OrbitCamera>();
  if (!orbitScript) orbitScript = gameObject()->AddComponent<OrbitCamera>();

  // 2. The stored preview flag; a scene entered without one hands nothing over.
  if (PreviewOn) {
    PlayManager* pm = PlayManager::instance.get();
    if (!PlayerPrefs::HasKey("Preview")) {
      if (pm) pm->ShowPreview = 0;
      PlayerPrefs::SetInt("Preview", 0);
      return;
    }
    if (pm) pm->ShowPreview = PlayerPrefs::GetInt("Preview");
  }

  // 3. The start-up sequence.
  StartCoroutine(ONStartCheckPlayerEninge());
}

void VehicleCamManager::LateUpdate() {
  if (Input::GetKeyDown(KeyCode::C)) ChangeCamera();
}

// ---- operations

void VehicleCamManager::ChangeCamera() {
  if (!target) return;
  // Each pass moves one number on; a view that cannot be shown moves on again, and view 0 always
  // can, so the cycle ends within one round.
  for (int pass = 0; pass <= kViews; ++pass) {
    // 1. Mirror off, next number.
    ManagerOnTruck* fittings = FittingsOf(target.get());
    if (fittings) SetOn(fittings->MirrorObject, false);
    cameraChangeCount = cameraChangeCount + 1 >= kViews ? 0 : cameraChangeCount + 1;

    // 2. The normal HUD layout.
    if (PlayManager* pm = PlayManager::instance.get()) {
      pm->CameraCount = 0;
      pm->CheckCamView();
    }

    // 3. The vehicle's own chase distance and height.
    if (auto* setting = target->gameObject()->GetComponent<VehicleCameraSetting>()) {
      dist = setting->distance;
      height = setting->height;
      if (ChaseCamera* chase = carCamera.get()) {
        chase->distance = dist;
        chase->height = height;
      }
    }

    // 4. The orbit camera on the vehicle.
    if (useOrbitCamera)
      if (OrbitCamera* orbit = orbitScript.get()) {
        orbit->target = target.get();
        orbit->distance = dist;
      }

    // 5. The markers of this vehicle, where it has them.
    if (auto* cockpit = target->gameObject()->GetComponentInChildren<CockpitCameraMarker>(true)) cockpitCamera = cockpit;
    if (auto* wheel = target->gameObject()->GetComponentInChildren<WheelCameraMount>(true)) wheelCamera = wheel;

    // 6. The view of the new number.
    if (ShowView()) return;
  }
}

void VehicleCamManager::PassangerCamera() {
  PlayManager* pm = PlayManager::instance.get();
  if (!pm || !pm->CoachBusActive) return;
  GameObject* vehicle = pm->playerIns.get();
  ManagerOnTruck* fittings = vehicle ? vehicle->GetComponent<ManagerOnTruck>() : nullptr;
  if (!fittings) return;

  // 1. The passenger view, after which the next change goes to the chase view.
  if (fittings->PassangerViewShow) {
    cameraChangeCount = 6;
    RideOnTarget();
    if (GameObject* anchor = fittings->PassangerView.get())
      transform()->SetPositionAndRotation(anchor->transform()->position(), anchor->transform()->rotation());
    const bool resultShown = pm->CompletePanel && pm->CompletePanel->activeInHierarchy();
    if (!resultShown) SetOn(pm->PassangerBoardPanel, true);
  } else {
    // 2. Back to the cycle.
    SetOn(pm->PassangerBoardPanel, false);
    ChangeCamera();
  }

  // 3. The body comes to rest: becoming kinematic zeroes its velocity.
  if (auto* body = vehicle->GetComponent<Rigidbody>()) {
    body->SetKinematic(true);
    body->SetKinematic(false);
  }
}

Sequence VehicleCamManager::ONStartCheckPlayerEninge() {
  co_await WaitForSeconds{1.0f};
  if (PlayManager* pm = PlayManager::instance.get()) {
    pm->PlayerUpdate();
    pm->PlayGame();
  }
  co_await WaitForSeconds{1.1f};
  if (PlayManager* pm = PlayManager::instance.get()) pm->CheckControls();
}

// ---- views

bool VehicleCamManager::ShowView() {
  ManagerOnTruck* fittings = FittingsOf(target.get());
  Camera* camera = GetComponent<Camera>();
  switch (cameraChangeCount) {
    case 0:  // chase
      SetOn(ThisObject, true);
      SetOn(InViewObject(fittings), true);
      Enable(orbitScript, false);
      Enable(carCamera, true);
      transform()->SetParent(nullptr);
      return true;

    case 1: {  // cab
      Enable(orbitScript, false);
      Enable(carCamera, false);
      transform()->SetParent(target.get());
      if (fittings) SetOn(fittings->MirrorObject, true);
      if (Transform* anchor = fittings ? fittings->InView.get() : nullptr)
        transform()->SetPositionAndRotation(anchor->position(), anchor->rotation());
      if (camera) camera->fieldOfView = 80.0f;
      if (PlayManager* pm = PlayManager::instance.get()) {
        pm->CameraCount = 6;
        pm->CheckCamView();
      }
      return true;
    }

    case 3:  // cockpit
    case 4: {  // wheel
      SetOn(ThisObject, true);
      SetOn(InViewObject(fittings), true);
      RideOnTarget();
      Transform* marker = nullptr;
      if (cameraChangeCount == 3 && cockpitCamera) marker = cockpitCamera->transform();
      if (cameraChangeCount == 4 && wheelCamera) marker = wheelCamera->transform();
      if (!marker) return false;
      transform()->SetLocalPosition(marker->localPosition());
      transform()->SetLocalRotation(marker->localRotation());
      if (camera) camera->fieldOfView = 60.0f;
      return true;
    }

    case 6:  // orbit
      SetOn(ThisObject, true);
      SetOn(InViewObject(fittings), true);
      if (!useOrbitCamera) return false;
      Enable(orbitScript, true);
      Enable(carCamera, false);
      transform()->SetParent(nullptr);
      return true;

    default:  // 2 and 5 are not views
      return false;
  }
}

void VehicleCamManager::RideOnTarget() {
  Enable(orbitScript, false);
  Enable(carCamera, false);
  transform()->SetParent(target.get());
}

const MethodTable& VehicleCamManager::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("ChangeCamera", &VehicleCamManager::ChangeCamera)
                                   .Add("PassangerCamera", &VehicleCamManager::PassangerCamera)
                                   .Add("ONStartCheckPlayerEninge", &VehicleCamManager::ONStartCheckPlayerEninge);
  return t;
}

void VehicleCamManager::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("carCamera", carCamera);
  v.Need("orbitScript", orbitScript);
  v.Optional("cockpitCamera", cockpitCamera, "a bus without a cab marker skips the cab view");
  v.Optional("wheelCamera", wheelCamera, "a bus without a wheel mount skips the wheel view");
  v.Need("ThisObject", ThisObject);
  v.Need("target", target);
}
