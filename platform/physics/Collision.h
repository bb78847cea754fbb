#pragma once
#include <glm/glm.hpp>
#include <span>

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two solid colliders touch. The normal points from the other collider toward
// this one, the way this side is pushed out.
struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a behaviour is told when a solid pair first touches: everything about the other side.
// The contacts live in the physics system's buffer and are valid only during the callback.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other side's body, or null
  glm::vec3 relativeVelocity{0.0f};  // this side's body velocity minus the other's
  std::span<const ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  // Throws when `index` is not one of the contacts.
  const ContactPoint& GetContact(int index) const;
};
