/*
 * Moves the trailer as a body whose front is fixed to the hitch and whose axle trails after it.
 * The axle's world position is the only state kept between physics steps; the pose is computed
 * from it and the hitch. Mass, centre of mass and motor torque are refreshed before towing.
 */
#include "platform/vehicle/TruckTrailer.h"

#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace {

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

// Forgetting the axle makes the next Tow line the trailer up behind the truck, not swing in from
// an old position.
void TruckTrailer::OnEnable() { axle_.reset(); }

void TruckTrailer::FixedUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  VehicleController* truck = towingVehicle.get();

  GameObject* reverse = reverseGearIndicator ? reverseGearIndicator() : nullptr;
  const bool slowReverse = reverse && reverse->activeInHierarchy() && truck && truck->speed() < slowSpeedKmh;
  body->SetMass(slowReverse ? lightMass : heavyMass);

  if (Transform* com = COM.get()) body->centerOfMass = transform()->InverseTransformPoint(com->position());
  wheelMotorTorque = truck ? truck->gasInput : 0.0f;
  Tow();
}

glm::vec3 TruckTrailer::heading() const { return Flat(transform()->forward()); }

void TruckTrailer::Tow() {
  VehicleController* truck = towingVehicle.get();
  if (!truck) return;
  Transform* cab = truck->transform();
  const glm::vec3 pin = cab->TransformPoint(hitch);
  const glm::vec3 behind = pin - Flat(cab->forward()) * axleDistance;

  // Attached afresh, or the truck was put somewhere else: the trailer starts straight behind.
  if (!axle_ || std::abs(glm::length(Flat(pin - *axle_)) - axleDistance) > 1.0f) axle_ = behind;

  // The axle is pulled along the line to the hitch and keeps its distance.
  glm::vec3 toPin = Flat(pin - *axle_);
  const float d = glm::length(toPin);
  if (d < 1e-4f) return;
  toPin /= d;
  // With the axle 8 m behind, a hitch that moves 1 m sideways shifts it sideways by under 1 cm,
  // while the trailer yaws about 7 degrees.
  axle_ = pin - toPin * axleDistance;
  axle_->y = pin.y;
  transform()->SetPositionAndRotation(pin, Transform::FromEuler({0.0f, glm::degrees(std::atan2(toPin.x, toPin.z)), 0.0f}));
}
