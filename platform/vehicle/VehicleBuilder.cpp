/*
 * Turns a design into a tree of game objects and returns pointers to the parts. The design is
 * checked before the first object is created, so a rejected one leaves nothing behind in the
 * scene. Positions are local to the root, which lies at ground level, so heights start from the
 * ground clearance. The wheel offsets and the controller's wheel base come from the same
 * dimensions and must change together.
 */
#include "platform/vehicle/VehicleBuilder.h"

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/vehicle/CockpitCameraMarker.h"
#include "platform/vehicle/VehicleCameraSetting.h"
#include "platform/vehicle/VehicleController.h"

namespace {

void Check(const VehicleDesign& s) {
  auto fail = [&s](const std::string& why) {
    throw std::invalid_argument("vehicle '" + s.name + "': " + why);
  };
  // Written as a negated "above 0" so that NaN, which fails every comparison, is rejected too.
  if (!(s.size.x > 0 && s.size.y > 0 && s.size.z > 0)) fail("body size must be above 0 on every axis");
  if (!(s.wheelRadius > 0)) fail("wheel radius must be above 0");
  if (!(s.mass > 0)) fail("mass must be above 0");
  if (s.axles != 2 && s.axles != 3) fail("axles must be 2 or 3, not " + std::to_string(s.axles));
  // Keeps the wheel offsets in Build from going negative, which would swap left with right or
  // front with rear.
  if (4 * s.wheelRadius > s.size.z || 2 * s.wheelRadius > s.size.x) fail("wheels do not fit under the body");
  if (!(s.maxSpeedKmh > 0 && s.acceleration > 0)) fail("top speed and acceleration must be above 0");
}

GameObject* Child(const std::string& name, Transform* parent, glm::vec3 local = glm::vec3(0.0f)) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(local);
  return g;
}

}  // namespace

VehicleParts VehicleBuilder::Build(const VehicleDesign& design, Transform* parent) {
  Check(design);
  VehicleParts parts;

  // Root: the body, the controller and its camera setting.
  parts.root = GameObject::Create(design.name, parent);
  parts.root->tag = "Player";
  parts.body = parts.root->AddComponent<Rigidbody>();
  parts.body->SetMass(design.mass);
  // Sits at 30% of the body's height, below the box's middle, which makes tipping harder: 0.4 +
  // 3.2 * 0.3 = 1.36 m by default.
  parts.body->centerOfMass = {0.0f, design.groundClearance + design.size.y * 0.3f, 0.0f};
  parts.controller = parts.root->AddComponent<VehicleController>();
  parts.controller->maxSpeedKmh = design.maxSpeedKmh;
  parts.controller->acceleration = design.acceleration;
  // Equals the distance between the front and rear wheel centres placed below: 11 - 4 * 0.5 = 9 m
  // by default, with axles at +4.5 and -4.5.
  parts.controller->wheelBase = design.size.z - 4.0f * design.wheelRadius;
  parts.cameraSetting = parts.root->AddComponent<VehicleCameraSetting>();
  parts.cameraSetting->distance = design.cameraDistance;
  parts.cameraSetting->height = design.cameraHeight;
  Transform* root = parts.root->transform();

  // Body collider two levels down.
  GameObject* body = Child("Body", Child("Colliders", root)->transform());
  body->tag = "mainTruck";
  parts.bodyCollider = body->AddComponent<BoxCollider>();
  parts.bodyCollider->SetSize(design.size);
  // Half the height above the clearance, so the box's underside is at the clearance: by default it
  // spans 0.4 to 3.6 m.
  parts.bodyCollider->SetCenter({0.0f, design.groundClearance + design.size.y * 0.5f, 0.0f});

  // Wheels inside the footprint, front axle first.
  Transform* wheels = Child("Wheels", root)->transform();
  const float x = design.size.x * 0.5f - design.wheelRadius;
  const float z = design.size.z * 0.5f - 2.0f * design.wheelRadius;
  std::vector<std::pair<const char*, float>> axles = {{"F", z}, {"R", -z}};
  // Three radii ahead of the rear axle leaves a gap of one radius between the tyres: with a radius
  // of 0.5 the centres are at -4.5 and -3.0.
  if (design.axles == 3) axles.push_back({"M", -z + 3.0f * design.wheelRadius});
  for (const auto& [axle, az] : axles)
    for (const auto& [side, ax] : {std::pair{"L", -x}, std::pair{"R", x}}) {
      GameObject* w = Child(std::string("Wheel") + axle + side, wheels, {ax, design.wheelRadius, az});
      w->tag = "WheelObj";
      auto* c = w->AddComponent<SphereCollider>();
      c->SetRadius(design.wheelRadius);
      c->isTrigger = true;
      parts.wheels.push_back(c);
    }

  // Headlights, off to begin with.
  Transform* lights = Child("HeadLights", root)->transform();
  for (const auto& [name, lx] : {std::pair{"HeadLightL", -x}, std::pair{"HeadLightR", x}}) {
    GameObject* l = Child(name, lights, {lx, design.groundClearance + 0.5f, design.size.z * 0.5f});
    l->SetActive(false);
    parts.headLights.push_back(l);
    // The controller needs its own list, since it switches these objects on and off every frame.
    parts.controller->headLights.push_back(l);
  }

  // Cockpit marker at the driver's eye, looking ahead.
  if (design.cockpitMarker) {
    parts.cockpit = Child("CockpitCamera", root,
                          {-design.size.x * 0.25f, design.groundClearance + design.size.y * 0.7f, design.size.z * 0.5f - 1.0f});
    parts.cockpit->AddComponent<CockpitCameraMarker>();
  }
  return parts;
}
