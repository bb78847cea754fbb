#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

// Axes a body may not move along or turn about, in world space; the bit values are the engine's,
// so a stored or scene value of 14 freezes the position and leaves the rotation free.
namespace RigidbodyConstraints {
inline constexpr int None = 0;
inline constexpr int FreezePositionX = 2;
inline constexpr int FreezePositionY = 4;
inline constexpr int FreezePositionZ = 8;
inline constexpr int FreezeRotationX = 16;
inline constexpr int FreezeRotationY = 32;
inline constexpr int FreezeRotationZ = 64;
inline constexpr int FreezePosition = 14;
inline constexpr int FreezeRotation = 112;
inline constexpr int FreezeAll = 126;
}  // namespace RigidbodyConstraints

// A body the physics step moves by its velocity and pushes out of solid colliders. The colliders
// on its object and below it belong to it. A kinematic body moves only when its transform is set.
class Rigidbody : public Component {
public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float value);  // throws unless above 0 and finite
  glm::vec3 centerOfMass{0.0f};  // in the body's own space
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};  // radians per second about world axes
  bool isKinematic() const { return kinematic_; }
  // Becoming kinematic zeroes both velocities: a held body starts again from rest.
  void SetKinematic(bool value);
  int constraints = RigidbodyConstraints::None;

  glm::vec3 worldCenterOfMass() const;
  // Whether the physics step moves it: not kinematic, on an active object not being destroyed.
  bool simulated() const;

private:
  friend class PhysicsSystem;
  glm::vec3 push_{0.0f};  // how far the current step moves it out of solid colliders
  float mass_ = 1.0f;
  bool kinematic_ = false;
};
