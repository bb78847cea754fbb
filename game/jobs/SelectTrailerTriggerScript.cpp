#include "game/jobs/SelectTrailerTriggerScript.h"

#include "game/camera/VehicleCamManager.h"
#include "game/core/PlayManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/jobs/TrailerManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/passengers/SObjController.h"
#include "game/passengers/SinglePlayer.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace {

using pmsteps::SetOn;

GameObject* WaitingTrailer(const Component& c) {
  Transform* parent = c.transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

}  // namespace

// ---- hooks

void SelectTrailerTriggerScript::OnTriggerEnter(Collider& other) {
  PlayManager* pm = PlayManager::instance.get();
  if (!pm) return;
  GameObject* waiting = WaitingTrailer(*this);
  const bool body = other.CompareTag("mainTruck");

  // 1. Truck mode: whatever enters refreshes the type on offer.
  if (!pm->CoachBusActive)
    if (TrailerManager* offer = waiting ? waiting->GetComponent<TrailerManager>() : nullptr) Number = offer->CurrentTrailer;

  // 2. Bus mode: the body at the stop brings the passengers.
  if (pm->CoachBusActive && body) BoardPassengers();

  // 3. Both: the waiting trailer goes and the load is on the vehicle.
  if (!body) return;
  if (waiting) waiting->SetActive(false);
  pm->TrailerLoad();
  pm->TrailerSet(Number);
}

// ---- steps

void SelectTrailerTriggerScript::BoardPassengers() {
  PlayManager& pm = *PlayManager::instance;
  ManagerOnTruck* fittings = pmsteps::DrivenFittings(pm);

  // 1. The boarding chain on, the leaving chain off.
  if (fittings) {
    SetOn(fittings->Follow, true);
    SetOn(fittings->FollowDrop, false);
    SetOn(fittings->FollowDrop1, false);
  }

  // 2. The passengers at their spawn points; a slot without a template or a spot stays empty.
  for (PassCount = 0; PassCount < PassangerCount; ++PassCount) {
    if (Passanger.empty()) continue;
    const int pick = Random::Range(0, static_cast<int>(Passanger.size()) - 1);
    GameObject* spot = InRange(SpawnPoint, PassCount) ? SpawnPoint[static_cast<std::size_t>(PassCount)].get() : nullptr;
    if (!spot) continue;
    GameObject* figure = Instantiate(Passanger[static_cast<std::size_t>(pick)], spot->transform()->position(),
                                     spot->transform()->rotation());
    if (InRange(pm.PassangerNum, PassCount)) pm.PassangerNum[static_cast<std::size_t>(PassCount)] = figure;
  }

  // 3. Every walker in the scene heads for the bus, new ones and any left from a drop.
  for (SObjController* walker : FindObjectsOfType<SObjController>()) {
    walker->FollowOnDrop = false;
    if (SinglePlayer* figure = walker->GetComponent<SinglePlayer>()) figure->ClipNum = 2;
    walker->StartPassage();
  }

  // 4. The passenger view.
  if (fittings) fittings->PassangerViewShow = true;
  if (VehicleCamManager* cameras = FindObjectOfType<VehicleCamManager>()) cameras->PassangerCamera();

  // 5. The home page group slides away.
  if (UIAnimation* pages = UIAnimation::instance.get())
    for (const auto& tween : pages->HomePage)
      if (Tween* t = tween.get()) {
        if (!t->gameObject()->activeInHierarchy()) t->gameObject()->SetActive(true);
        t->PlayBackwards();
      }
}
