/*
 * Enrols each body with the current World's PhysicsSystem for its lifetime and guards changes to
 * its mass and kinematic state.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsSystem.h"

Rigidbody::Rigidbody() { World::Current().System<PhysicsSystem>().AddBody(this); }

Rigidbody::~Rigidbody() {
  // With no World left there is no list to leave.
  if (World::Exists()) World::Current().System<PhysicsSystem>().RemoveBody(this);
}

void Rigidbody::SetMass(float value) {
  // Infinity is above 0, so it needs its own check; a throw keeps the old mass.
  if (!(value > 0.0f) || !std::isfinite(value))
    throw std::invalid_argument("rigid body " + name + ": mass " + std::to_string(value) +
                                " is not a finite value above 0");
  mass_ = value;
}

void Rigidbody::SetKinematic(bool value) {
  // Repeating true on a kinematic body keeps velocities set since the switch.
  if (value && !kinematic_) {
    velocity = glm::vec3(0.0f);
    angularVelocity = glm::vec3(0.0f);
  }
  kinematic_ = value;
}

glm::vec3 Rigidbody::worldCenterOfMass() const { return transform()->TransformPoint(centerOfMass); }

bool Rigidbody::simulated() const {
  return !kinematic_ && !IsDestroying() && gameObject()->activeInHierarchy();
}
