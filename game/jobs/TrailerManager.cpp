/*
 * Switches a trailer between its types by turning scene objects on and off. GetTrailer stores the
 * type and has TrailerActive rebuild the look from CurrentTrailer, while TrailerOn and TrailerOff
 * touch the body alone. The two are independent, so a type can be chosen while the body is hidden.
 */
#include "game/jobs/TrailerManager.h"

#include "platform/engine/Transform.h"
#include "platform/vehicle/TruckTrailer.h"

namespace {

void SetAll(const std::vector<Ref<GameObject>>& objects, bool on) {
  for (const auto& o : objects)
    if (GameObject* g = o.get()) g->SetActive(on);
}

}  // namespace

// ---- hooks

void TrailerManager::Start() {
  // Every trailer body starts switched off, showing its type.
  TrailerActive();
  TrailerOff();
}

// ---- operations

void TrailerManager::TrailerActive() {
  // Type 0 has its own wheels and centre of mass; other numbers share the second set. Type 3
  // therefore gets wheelsActive2 and Com2, but still its own load, PlayerLoader[3].
  const bool first = CurrentTrailer == 0;

  // 1.
  SetAll(PlayerLoader, false);

  // 2.
  SetAll(wheelsActive1, first);
  SetAll(wheelsActive2, !first);

  // 3. A player truck's trailer carries its weight where the type puts it.
  if (gameObject()->CompareTag("Player")) {
    GameObject* body = Trailer.get();
    TruckTrailer* hitch = body ? body->GetComponent<TruckTrailer>() : nullptr;
    GameObject* marker = (first ? Com1 : Com2).get();
    if (hitch && marker) hitch->COM = marker->transform();
  }

  // 4.
  if (InRange(PlayerLoader, CurrentTrailer))
    if (GameObject* load = PlayerLoader[static_cast<std::size_t>(CurrentTrailer)].get()) load->SetActive(true);
}

void TrailerManager::GetTrailer(int num) {
  // The number is stored unchecked; one outside PlayerLoader leaves no load showing.
  CurrentTrailer = num;
  TrailerActive();
}

void TrailerManager::TrailerOn() {
  if (GameObject* body = Trailer.get()) body->SetActive(true);
}

void TrailerManager::TrailerOff() {
  if (GameObject* body = Trailer.get()) body->SetActive(false);
}

const MethodTable& TrailerManager::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("TrailerActive", &TrailerManager::TrailerActive)
                                   .Add("GetTrailer", &TrailerManager::GetTrailer)
                                   .Add("TrailerOn", &TrailerManager::TrailerOn)
                                   .Add("TrailerOff", &TrailerManager::TrailerOff);
  return t;
}
