#include "game/jobs/DropPoinTrigger.h"

#include "game/camera/VehicleCamManager.h"
#include "game/core/PlayManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/jobs/NewDropPoint.h"
#include "game/jobs/TrailerManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/passengers/SObjController.h"
#include "platform/engine/Format.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace {

using pmsteps::SetOn;

}  // namespace

// ---- hooks

void DropPoinTrigger::OnEnable() { WheelCount = 0; }

void DropPoinTrigger::Start() {
  StopBus = false;
  WheelCount = 0;
}

void DropPoinTrigger::OnDisable() { WheelCount = 0; }

void DropPoinTrigger::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("WheelObj")) ++WheelCount;
  StopBus = WheelCount > 3;
}

void DropPoinTrigger::OnTriggerStay(Collider& other) {
  // 1.
  if (finished_ || !StopTest(other)) return;
  // Without a result manager to take the job over nothing happens and the drop point stays.
  if (!NewDropPoint::instance) return;

  if (PlayManager::instance->CoachBusActive) {
    // 2. Bus mode: the passengers out, the job finished, the door open on the passenger view.
    DropPassangerCall();
    Finish();
    if (ManagerOnTruck* fittings = pmsteps::OnDriven<ManagerOnTruck>()) {
      fittings->PassangerViewShow = true;
      fittings->DoorOn = true;
    }
    if (VehicleCamManager* cameras = FindObjectOfType<VehicleCamManager>()) cameras->PassangerCamera();
  } else {
    // 3. Truck mode: only with the trailer on.
    TrailerManager* trailers = pmsteps::OnDriven<TrailerManager>();
    GameObject* trailer = trailers ? trailers->Trailer.get() : nullptr;
    if (!trailer || !trailer->activeInHierarchy()) return;
    Finish();
  }

  // 4. Once per drop point.
  finished_ = true;
  Destroy(gameObject());
}

void DropPoinTrigger::OnTriggerExit(Collider& other) {
  if (other.CompareTag("WheelObj")) --WheelCount;
  StopBus = WheelCount > 3;
}

// ---- operations

void DropPoinTrigger::DropPassangerCall() {
  // 1. The seated figures leave their seats where they are.
  for (SObjController* walker : FindObjectsOfType<SObjController>()) walker->transform()->SetParent(nullptr, true);

  // 2. The leaving chain instead of the boarding chain.
  if (ManagerOnTruck* fittings = pmsteps::OnDriven<ManagerOnTruck>()) {
    SetOn(fittings->Follow, false);
    SetOn(fittings->FollowDrop, true);
    SetOn(fittings->FollowDrop1, true);
  }

  // 3. Every walker heads out.
  for (SObjController* walker : FindObjectsOfType<SObjController>()) {
    walker->transform()->SetParent(nullptr, true);
    walker->FollowOnDrop = true;
    walker->StartPassage();
  }

  // 4. No passenger is held any more; the slots stay.
  if (PlayManager* pm = PlayManager::instance.get())
    for (auto& slot : pm->PassangerNum) slot = nullptr;
}

// ---- steps

bool DropPoinTrigger::StopTest(const Collider& other) const {
  const PlayManager* pm = PlayManager::instance.get();
  if (!pm || !StopBus || !other.CompareTag("mainTruck")) return false;
  return Format::RoundHalfEven(pm->speed) == 0.0;
}

void DropPoinTrigger::Finish() {
  PlayManager& pm = *PlayManager::instance;
  NewDropPoint::instance->JobDoneTrigger();
  pm.PlayerHolt();
  pm.MissionActive = false;
  if (MinimapItem* icon = instance.get()) icon->DestroyItem(true);
}

const MethodTable& DropPoinTrigger::Methods() const {
  static const MethodTable t = MethodTable().Add("DropPassangerCall", &DropPoinTrigger::DropPassangerCall);
  return t;
}
