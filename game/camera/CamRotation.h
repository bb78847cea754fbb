#pragma once
#include "platform/engine/Component.h"

// Orbits its object round the player vehicle, 10 degrees a second clockwise seen from above.
class CamRotation : public Behaviour {
public:
  void Update() override;
};
