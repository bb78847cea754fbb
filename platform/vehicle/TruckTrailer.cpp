#include "platform/vehicle/TruckTrailer.h"

#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

void TruckTrailer::FixedUpdate() {
  Rigidbody* body = GetComponent<Rigidbody>();
  if (!body) return;
  VehicleController* truck = towingVehicle.get();

  GameObject* reverse = reverseGearIndicator ? reverseGearIndicator() : nullptr;
  const bool slowReverse = reverse && reverse->activeInHierarchy() && truck && truck->speed() < slowSpeedKmh;
  body->SetMass(slowReverse ? lightMass : heavyMass);

  if (Transform* com = COM.get()) body->centerOfMass = transform()->InverseTransformPoint(com->position());
  wheelMotorTorque = truck ? truck->gasInput : 0.0f;
}
