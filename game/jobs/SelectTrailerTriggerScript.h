#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"

class Collider;

// The pick-up trigger on a child of a city's waiting trailer. The vehicle's body driving in takes
// the load over: the trailer type onto the truck, or five passengers spawned at the stop who walk
// into the bus. The waiting trailer then goes, so the trigger acts once per job.
class SelectTrailerTriggerScript : public Behaviour {
public:
  int Number = 0;  // trailer type taken over in truck mode
  int PassangerCount = 5;
  std::vector<Prefab> Passanger;           // figures to clone; the last is never picked
  std::vector<Ref<GameObject>> SpawnPoint;  // where passenger i is placed
  int PassCount = 0;

  void OnTriggerEnter(Collider& other) override;

private:
  void BoardPassengers();
};
