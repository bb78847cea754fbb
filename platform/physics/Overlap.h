#pragma once
#include <array>
#include <glm/glm.hpp>

#include "platform/physics/WorldShape.h"

// The result of testing two shapes: the normal points from A toward B, `depth` is how far they
// overlap along it (negative: the gap that was still within the margin).
struct Manifold {
  static constexpr int kMaxPoints = 8;
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float depth = 0.0f;
  std::array<glm::vec3, kMaxPoints> points{};
  int pointCount = 0;
};

// Whether `a` and `b` overlap, or come within `margin` of each other; fills `out` when given.
bool TestOverlap(const WorldShape& a, const WorldShape& b, float margin, Manifold* out);
bool AabbOverlap(const WorldShape& a, const WorldShape& b, float margin);
// Distance along the unit `direction` at which the ray first meets the shape, with the surface
// normal there; a ray starting inside meets it at 0.
bool RayShape(const WorldShape& s, const glm::vec3& origin, const glm::vec3& direction,
              float maxDistance, float& distance, glm::vec3& normal);
