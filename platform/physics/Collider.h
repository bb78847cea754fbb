#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/physics/WorldShape.h"

class Rigidbody;
class PhysicsSystem;

// A shape on an object that takes part in the physics step: solid, or a trigger zone. It counts
// while it is enabled on an active object. Switching it off (the component or its object) ends
// its overlaps: the parties still live get their exits at the next step, and once it is on again
// the colliders it still touches enter afresh.
class Collider : public Behaviour {
public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // in the object's own space

  void OnDisable() override;

  // The body it belongs to: on its own object or the nearest parent that has one.
  Rigidbody* attachedRigidbody() const;
  // Its shape in world space as the transforms stand now.
  virtual WorldShape worldShape() const = 0;
  glm::vec3 ClosestPoint(const glm::vec3& p) const { return worldShape().ClosestPoint(p); }

private:
  friend class PhysicsSystem;
  std::uint64_t serial_ = 0;      // registration order, which orders pairs and deliveries
  std::uint32_t generation_ = 0;  // raised each time it is switched off
};
