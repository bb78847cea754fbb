#include "game/camera/VehicleCamManager.h"

#include "game/camera/WheelCameraMount.h"
#include "game/core/PlayManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/screens/UIAnimation.h"
#include "game/passengers/ManagerOnTruck.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/CockpitCameraMarker.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/VehicleCameraSetting.h"
#include "platform/vehicle/VehicleChange.h"
#include "platform/tween/Tween.h"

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
    TakeCameraSetting();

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

// ---- city preview flyover

namespace {

// "Play" of a fade: its object on, back to the start and forward from there.
Tween* PlayFade(const Ref<Tween>& fade) {
  Tween* t = fade.get();
  if (!t) return nullptr;
  t->gameObject()->SetActive(true);
  t->Restart(false);
  t->PlayForward();
  return t;
}

Tween* Fade(Ref<Tween> UIAnimation::*which) {
  UIAnimation* pages = UIAnimation::instance.get();
  return pages ? PlayFade(pages->*which) : nullptr;
}

// The viewpoints of the current city; none for a city number outside 0..3.
const std::vector<Ref<Transform>>& CityViews() {
  static const std::vector<Ref<Transform>> none;
  PlayManager* pm = PlayManager::instance.get();
  NewGameManager* jobs = NewGameManager::instance.get();
  if (!pm || !jobs) return none;
  switch (jobs->_currentCityNo) {
    case 0: return pm->T1;
    case 1: return pm->T2;
    case 2: return pm->T3;
    case 3: return pm->T4;
    default: return none;
  }
}

}  // namespace

void VehicleCamManager::StartShow() {
  PlayManager* pm = PlayManager::instance.get();

  // 1.
  Fade(&UIAnimation::FadePanel);

  // 2.
  if (!target) Log::Info("Target None");
  if (pm && !pm->playerIns) pm->playerIns = GameObject::FindWithTag("Player");

  // 3.
  GameObject* vehicle = pm ? pm->playerIns.get() : nullptr;
  if (vehicle) {
    target = vehicle->transform();
    if (ChaseCamera* chase = GetComponent<ChaseCamera>()) chase->playerVehicle = vehicle->transform();
  }

  // 4. The changer rests while the views play.
  if (auto* changer = GetComponent<VehicleChange>()) changer->SetEnabled(false);

  // 5.
  TakeCameraSetting();

  // 6. A free camera at the first view.
  Enable(orbitScript, false);
  if (auto* chase = GetComponent<ChaseCamera>()) chase->SetEnabled(false);
  transform()->SetParent(nullptr);
  const auto& views = CityViews();
  if (!views.empty()) PlaceAtView(views.front());

  // 7. Everything hidden.
  if (pm) {
    pm->CameraCount = 1;
    pm->StartCameraUI();
  }

  // 8.
  StartCoroutine(GetDiffView());
}

Sequence VehicleCamManager::GetDiffView() {
  // 1. and 2.
  co_await WaitForSeconds{0.5f};
  if (PlayManager* pm = PlayManager::instance.get()) pm->PanelSettings(25);

  // 3. to 5. Each further view is held 2 s, with a fade between views.
  std::size_t i = 1;
  while (i < CityViews().size()) {
    for (const auto& view : CityViews())
      if (Transform* t = view.get()) t->gameObject()->SetActive(false);
    co_await WaitForSeconds{2.0f};
    Fade(&UIAnimation::FadePanelReverce);
    co_await WaitForSeconds{1.5f};
    Fade(&UIAnimation::FadePanel);
    const Ref<Transform>& view = CityViews().at(i);
    if (Transform* t = view.get()) t->gameObject()->SetActive(true);
    PlaceAtView(view);
    ++i;
  }
  co_await WaitForSeconds{2.0f};

  // 6.
  if (Tween* fade = Fade(&UIAnimation::FadePanelReverce)) fade->onComplete.AddListener(this, "OnFinished_1");
  co_await WaitForSeconds{1.5f};

  // 7.
  if (Tween* fade = Fade(&UIAnimation::FadePanel)) fade->onComplete.AddListener(this, "OnFinished_2");
  PlayManager* pm = PlayManager::instance.get();

  // 7.1 The driving HUD.
  if (pm) {
    pm->CameraCount = 7;
    cameraChangeCount = 1;
    pm->StartCameraUI();
  } else {
    cameraChangeCount = 1;
  }

  // 7.2
  carCamera = GetComponent<ChaseCamera>();
  target = carCamera ? carCamera->playerVehicle.get() : nullptr;
  TakeCameraSetting();

  // 7.3
  const auto& views = CityViews();
  if (!views.empty()) PlaceAtView(views.front());

  // 7.4
  SetEnabled(true);
  if (ChaseCamera* chase = carCamera.get()) chase->SetEnabled(true);
  auto* changer = GetComponent<VehicleChange>();
  if (changer) changer->SetEnabled(true);

  // 7.5 From the cab number the cycle moves on to the next view the vehicle has.
  ChangeCamera();

  // 7.6 Only a vehicle still in its selection state is handed over: after the start-up has
  // already done so, another toggle would take control away again.
  if (pm) {
    if (changer && changer->selectScreen) pm->PlayGame();
    pm->PlayerUpdate();
    pm->CheckControls();
  }
}

void VehicleCamManager::OnFinished_1() {
  UIAnimation* pages = UIAnimation::instance.get();
  Tween* fade = pages ? pages->FadePanelReverce.get() : nullptr;
  if (!fade) return;
  fade->gameObject()->SetActive(false);
  fade->onComplete.RemoveListener(this, "OnFinished_1");
}

void VehicleCamManager::OnFinished_2() {
  UIAnimation* pages = UIAnimation::instance.get();
  Tween* fade = pages ? pages->FadePanel.get() : nullptr;
  if (!fade) return;
  fade->gameObject()->SetActive(false);
  fade->onComplete.RemoveListener(this, "OnFinished_2");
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

void VehicleCamManager::TakeCameraSetting() {
  auto* setting = target ? target->gameObject()->GetComponent<VehicleCameraSetting>() : nullptr;
  if (!setting) return;
  dist = setting->distance;
  height = setting->height;
  if (ChaseCamera* chase = carCamera.get()) {
    chase->distance = dist;
    chase->height = height;
  }
}

void VehicleCamManager::PlaceAtView(const Ref<Transform>& view) {
  if (Transform* t = view.get()) transform()->SetPositionAndRotation(t->position(), t->rotation());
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
                                   .Add("ONStartCheckPlayerEninge", &VehicleCamManager::ONStartCheckPlayerEninge)
                                   .Add("StartShow", &VehicleCamManager::StartShow)
                                   .Add("GetDiffView", &VehicleCamManager::GetDiffView)
                                   .Add("OnFinished_1", &VehicleCamManager::OnFinished_1)
                                   .Add("OnFinished_2", &VehicleCamManager::OnFinished_2);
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
