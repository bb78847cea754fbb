#include "game/core/PlayManager.h"

#include "game/core/PlayManagerSteps.h"
#include "platform/physics/Rigidbody.h"

// Part of PlayManager: holding and releasing the vehicle, the pick-up and the trailers.

using namespace pmsteps;

namespace {

// The body of the scene's current vehicle, which the station, acceptance and start hold.
Rigidbody* HeldBody() {
  PlayManager* pm = PlayManager::instance.get();
  GameObject* vehicle = pm ? pm->playerIns.get() : nullptr;
  return vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;
}

}  // namespace

void PlayManager::PlayerHolt() {
  if (Rigidbody* body = HeldBody()) body->SetKinematic(true);
}

void PlayManager::PlayerHoltGo() {
  if (Rigidbody* body = HeldBody()) body->SetKinematic(false);
}
