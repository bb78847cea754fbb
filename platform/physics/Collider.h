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
  // In the object's own space.
  const glm::vec3& center() const { return center_; }
  void SetCenter(const glm::vec3& value);

  void OnDisable() override;

  // The body it belongs to: on its own object or the nearest parent that has one.
  Rigidbody* attachedRigidbody() const;
  // Its shape in world space as the transforms stand now.
  virtual WorldShape worldShape() const = 0;
  glm::vec3 ClosestPoint(const glm::vec3& p) const { return worldShape().ClosestPoint(p); }

protected:
  // Subclasses call it when a size of theirs changes, so the physics step's copy of the shape
  // is made again.
  void ShapeChanged();

private:
  friend class PhysicsSystem;
  // Raised by every change of a collider's own shape, so the physics system can tell at a
  // glance that none happened.
  inline static std::uint64_t edits_ = 0;

  glm::vec3 center_{0.0f};
  std::uint64_t serial_ = 0;      // registration order, which orders pairs and deliveries
  std::uint32_t generation_ = 0;  // raised each time it is switched off

  // The physics system's cache: the world shape as of `shapeStamp_` (a transform stamp), and
  // the body as of the body registrations and re-parenting it last saw.
  WorldShape shape_;
  std::uint64_t shapeStamp_ = 0;
  bool shapeDirty_ = true;
  bool bodyKnown_ = false;
  Rigidbody* body_ = nullptr;
  std::uint64_t bodyEpoch_ = 0;
  std::uint64_t bodyHierarchy_ = 0;
  std::uint64_t mark_ = 0;  // the last broad-phase query that met it
  bool loose_ = false;      // moved since the static grid was built
};
