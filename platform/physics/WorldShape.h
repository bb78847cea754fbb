#pragma once
#include <array>
#include <glm/glm.hpp>

// A collider's shape in world space for one physics step: an oriented box, or a sphere.
struct WorldShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  glm::vec3 center{0.0f};
  std::array<glm::vec3, 3> axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};  // unit
  glm::vec3 halfExtents{0.5f};  // a box's half sizes along its axes
  float radius = 0.5f;          // a sphere's radius
  glm::vec3 aabbMin{0.0f};
  glm::vec3 aabbMax{0.0f};

  // A box from a local-to-world matrix, its local centre and size; scale stretches it.
  static WorldShape Box(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                        const glm::vec3& size);
  // A sphere from a local-to-world matrix; the largest scale axis scales the radius.
  static WorldShape Sphere(const glm::mat4& localToWorld, const glm::vec3& localCenter, float radius);

  // The point of the shape nearest to `p` (p itself when inside).
  glm::vec3 ClosestPoint(const glm::vec3& p) const;
  bool Contains(const glm::vec3& p, float margin = 0.0f) const;
};
