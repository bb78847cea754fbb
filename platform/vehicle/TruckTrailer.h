#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

class VehicleController;

// The controller's trailer part, on a truck's trailer body. Each physics step while its object
// is active: the body is light (100) when reversing slowly (the reverse indicator active and
// the towing speed below 3 km/h) and heavy (1500) otherwise, its centre of mass sits at `COM`,
// and the wheels' motor torque is the towing vehicle's gas input.
class TruckTrailer : public Behaviour {
public:
  Ref<VehicleController> towingVehicle;
  Ref<Transform> COM;  // the centre-of-mass marker the trailer type assigns
  std::function<GameObject*()> reverseGearIndicator;  // `GBI`, handed in by the scene builder
  float lightMass = 100.0f;
  float heavyMass = 1500.0f;
  float slowSpeedKmh = 3.0f;
  float wheelMotorTorque = 0.0f;

  void FixedUpdate() override;
};
