/*
 * Enters each collider in the physics system on construction and takes it out on destruction,
 * passing on shape edits and switching off.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

Collider::Collider() { World::Current().System<PhysicsSystem>().AddCollider(this); }

Collider::~Collider() {
  if (World::Exists()) World::Current().System<PhysicsSystem>().RemoveCollider(this);
}

void Collider::SetCenter(const glm::vec3& value) {
  center_ = value;
  ShapeChanged();
}

// The flag renews this shape; the shared count tells the system to look at all.
void Collider::ShapeChanged() {
  shapeDirty_ = true;
  ++edits_;
}

void Collider::OnDisable() { World::Current().System<PhysicsSystem>().ColliderSwitchedOff(*this); }

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }
