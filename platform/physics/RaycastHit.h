#pragma once
#include <glm/glm.hpp>

class Collider;
class Rigidbody;

// Where a ray first met a collider.
struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the collider's body, or null
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};
