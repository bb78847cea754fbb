#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

// Keeps its object `distance` behind and `height` above the player vehicle, looking at it,
// after the frame's updates. The camera manager turns it on and off per view.
class ChaseCamera : public Behaviour {
public:
  Ref<Transform> playerVehicle;
  float distance = 10.0f;
  float height = 5.0f;

  void LateUpdate() override;
};
