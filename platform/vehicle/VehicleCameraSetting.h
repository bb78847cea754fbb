#pragma once
#include "platform/engine/Component.h"

// A vehicle's own chase distance and height, copied to the cameras when the view changes.
class VehicleCameraSetting : public Behaviour {
public:
  float distance = 12.0f;
  float height = 5.0f;
};
