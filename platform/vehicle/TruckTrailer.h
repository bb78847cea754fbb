#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

class VehicleController;

// The controller's trailer part, on a truck's trailer body (a child of the truck, its origin at
// the hitch). Each physics step while its object is active: the body is light (100) when
// reversing slowly (the reverse indicator active and the towing speed below 3 km/h) and heavy
// (1500) otherwise, its centre of mass sits at `COM`, the wheels' motor torque is the towing
// vehicle's gas input, and the trailer is towed: its axle follows the hitch, so it swings in
// behind the truck through a turn rather than turning with it rigidly.
class TruckTrailer : public Behaviour {
public:
  Ref<VehicleController> towingVehicle;
  Ref<Transform> COM;  // the centre-of-mass marker the trailer type assigns
  std::function<GameObject*()> reverseGearIndicator;  // `GBI`, handed in by the scene builder
  float lightMass = 100.0f;
  float heavyMass = 1500.0f;
  float slowSpeedKmh = 3.0f;
  float wheelMotorTorque = 0.0f;
  glm::vec3 hitch{0.0f};  // where it hangs on, in the towing vehicle's space
  float axleDistance = 8.0f;  // metres from the hitch back to the trailer's axle

  void OnEnable() override;
  void FixedUpdate() override;

  // The trailer's heading on the ground (a unit vector from the axle toward the hitch).
  glm::vec3 heading() const;

private:
  void Tow();
  std::optional<glm::vec3> axle_;  // world position of the axle; none: straight behind the truck
};
