/*
 * Turns trigger contacts into places: a figure entering a seat or gathering area is appended to
 * Passanger, and its index there picks its entry in SittingPosition. A seat area moves figures at
 * once, while a gathering area only hands walkers a new target. The hooks empty the list, and
 * Register does so when it is full, so numbering starts again at 0.
 */
#include "game/passengers/TriggerNext.h"

#include "game/camera/VehicleCamManager.h"
#include "game/core/PlayManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/passengers/SObjController.h"
#include "game/passengers/SinglePlayer.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace {
constexpr std::size_t kSeatedToLeave = 5;
}  // namespace

// ---- hooks

void TriggerNext::Awake() { instance = this; }

void TriggerNext::OnEnable() {
  // The flag gates just the log line; the list is cleared either way.
  if (VisibleOptimize) Log::Info("Enable Clear Data");
  Passanger.clear();
}

void TriggerNext::Start() {
  if (VisibleOptimize) return;
  count = 0;
  Passanger.clear();
}

void TriggerNext::OnDisable() {
  if (VisibleOptimize) Log::Info("Disable Clear Data");
  Passanger.clear();
}

void TriggerNext::OnTriggerEnter(Collider& other) {
  if (VisibleOptimize) return;
  GameObject& figure = *other.gameObject();

  // 1. Seat area: every registered figure takes its seat.
  if (Sit && figure.GetComponent<SinglePlayer>()) {
    Register(figure);
    // Places all registered figures again, not just the newcomer; an empty entry in either list is
    // passed over.
    for (std::size_t i = 0; i < Passanger.size(); ++i) {
      GameObject* seated = Passanger[i].get();
      GameObject* seat = InRange(SittingPosition, static_cast<long long>(i)) ? SittingPosition[i].get() : nullptr;
      if (seated && seat)
        seated->transform()->SetPositionAndRotation(seat->transform()->position(), seat->transform()->rotation());
    }
    // Equality fires on the fifth arrival and not on a sixth. It takes at least five places: with
    // four, Register empties the list before it can reach five.
    if (Passanger.size() == kSeatedToLeave) EndBoarding();
  }

  // 2. Gathering area: every registered walker heads for its spot.
  if (StopDrop && figure.GetComponent<SObjController>()) {
    Register(figure);
    for (std::size_t i = 0; i < Passanger.size(); ++i) {
      GameObject* walkerObject = Passanger[i].get();
      SObjController* walker = walkerObject ? walkerObject->GetComponent<SObjController>() : nullptr;
      GameObject* spot = InRange(SittingPosition, static_cast<long long>(i)) ? SittingPosition[i].get() : nullptr;
      if (walker && spot) walker->target = spot->transform();
    }
  }
}

void TriggerNext::OnTransformChildrenChanged() {
  if (transform()->childCount() == 0) Passanger.clear();
}

void TriggerNext::OnBecameVisible() {
  if (VisibleOptimize) Log::Info("OnBecameVisible object");
  SetEnabled(true);
}

void TriggerNext::OnBecameInvisible() {
  if (VisibleOptimize) Log::Info("OnBecameInvisible object");
  SetEnabled(false);
}

// ---- steps

void TriggerNext::Register(GameObject& figure) {
  // With five places, the sixth arrival finds size 5, clears the list and becomes index 0.
  if (Passanger.size() >= SittingPosition.size()) Passanger.clear();
  Passanger.push_back(&figure);
}

void TriggerNext::EndBoarding() {
  if (ManagerOnTruck* fittings = pmsteps::OnDriven<ManagerOnTruck>()) {
    fittings->PassangerViewShow = false;
    fittings->DoorOn = false;
  }
  if (VehicleCamManager* cameras = FindObjectOfType<VehicleCamManager>()) cameras->PassangerCamera();
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->HomeToPage();
}
