#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

class BoxCollider;
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
class VehicleCameraSetting;
class VehicleController;

// What a vehicle is made of; lengths in metres, the vehicle's root on the ground at its middle.
struct VehicleDesign {
  std::string name = "Vehicle";
  glm::vec3 size{2.5f, 3.2f, 11.0f};  // width, height, length of the body collider
  float groundClearance = 0.4f;
  float wheelRadius = 0.5f;
  int axles = 2;  // 2 or 3
  float mass = 12000.0f;
  float maxSpeedKmh = 150.0f;
  float acceleration = 4.5f;
  float cameraDistance = 14.0f;
  float cameraHeight = 5.0f;
  bool cockpitMarker = true;
};

// The parts of a built vehicle, for the scene to wire further.
struct VehicleParts {
  GameObject* root = nullptr;
  VehicleController* controller = nullptr;
  Rigidbody* body = nullptr;
  BoxCollider* bodyCollider = nullptr;
  std::vector<SphereCollider*> wheels;
  std::vector<GameObject*> headLights;
  GameObject* cockpit = nullptr;  // null without a cockpit marker
  VehicleCameraSetting* cameraSetting = nullptr;
};

// Builds a vehicle tree in the scene being built:
//   root (tag "Player"): Rigidbody, VehicleController, VehicleCameraSetting
//     Colliders / Body (tag "mainTruck"): the solid body box, so its parent's parent is the root
//     Wheels / Wheel..  (tag "WheelObj"): trigger spheres inside the body's footprint, which
//                       enter zones and never collide, like the engine's wheel colliders
//     HeadLights / HeadLightL, HeadLightR: off until the headlights go on
//     CockpitCamera: the cockpit camera marker at the driver's eye
class VehicleBuilder {
public:
  // Throws when the design cannot make a vehicle (a size, radius or mass not above 0, axles not 2
  // or 3, wheels that do not fit under the body).
  static VehicleParts Build(const VehicleDesign& design, Transform* parent = nullptr);
};
