/*
 * Builds world-space boxes and spheres from a local-to-world matrix and answers point queries on
 * them. Both builders split the matrix into unit axes and column lengths, so scale goes into the
 * sizes alone. The queries depend on this: a dot product with a unit axis is a distance that
 * compares directly with a half extent.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiny = 1e-9f;

// Unit axes from the matrix columns, made orthonormal so that a skewed parent scale still gives
// a box the separating-axis test can use.
void AxesFrom(const glm::mat4& m, std::array<glm::vec3, 3>& axes, glm::vec3& lengths) {
  glm::vec3 c[3] = {glm::vec3(m[0]), glm::vec3(m[1]), glm::vec3(m[2])};
  for (int i = 0; i < 3; ++i) lengths[i] = glm::length(c[i]);
  glm::vec3 a0 = lengths[0] > kTiny ? c[0] / lengths[0] : glm::vec3(1, 0, 0);
  glm::vec3 a1 = c[1] - glm::dot(c[1], a0) * a0;
  // Column 1 is zero or parallel to a0, so any perpendicular will do; the 0.9 test avoids crossing
  // a0 with a nearly parallel axis.
  if (glm::length(a1) <= kTiny) a1 = std::abs(a0.y) < 0.9f ? glm::cross(a0, glm::vec3(0, 1, 0)) : glm::cross(a0, glm::vec3(1, 0, 0));
  a1 = glm::normalize(a1);
  glm::vec3 a2 = glm::cross(a0, a1);
  if (glm::dot(a2, c[2]) < 0.0f) a2 = -a2;
  axes = {a0, a1, a2};
}

}  // namespace

WorldShape WorldShape::Box(const glm::mat4& m, const glm::vec3& localCenter, const glm::vec3& size) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = glm::vec3(m * glm::vec4(localCenter, 1.0f));
  glm::vec3 lengths;
  AxesFrom(m, s.axes, lengths);
  s.halfExtents = glm::abs(size) * 0.5f * lengths;
  glm::vec3 extent(0.0f);
  // Each axis adds its reach along x, y and z: half sizes of 1 turned 45 degrees about z reach
  // 0.71 + 0.71 = 1.41 in x.
  for (int i = 0; i < 3; ++i) extent += glm::abs(s.axes[i]) * s.halfExtents[i];
  s.aabbMin = s.center - extent;
  s.aabbMax = s.center + extent;
  return s;
}

WorldShape WorldShape::Sphere(const glm::mat4& m, const glm::vec3& localCenter, float r) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = glm::vec3(m * glm::vec4(localCenter, 1.0f));
  glm::vec3 lengths;
  AxesFrom(m, s.axes, lengths);
  s.radius = std::abs(r) * std::max({lengths.x, lengths.y, lengths.z});
  s.halfExtents = glm::vec3(s.radius);
  s.aabbMin = s.center - glm::vec3(s.radius);
  s.aabbMax = s.center + glm::vec3(s.radius);
  return s;
}

glm::vec3 WorldShape::ClosestPoint(const glm::vec3& p) const {
  const glm::vec3 d = p - center;
  if (kind == Kind::Sphere) {
    const float len = glm::length(d);
    return len <= radius ? p : center + d * (radius / len);
  }
  glm::vec3 q = center;
  for (int i = 0; i < 3; ++i)
    q += std::clamp(glm::dot(d, axes[i]), -halfExtents[i], halfExtents[i]) * axes[i];
  return q;
}

bool WorldShape::Contains(const glm::vec3& p, float margin) const {
  const glm::vec3 d = p - center;
  if (kind == Kind::Sphere) return glm::length(d) <= radius + margin;
  // The margin widens each axis separately, so corners stay square: with 0.1, a point about 0.17
  // from a corner still passes.
  for (int i = 0; i < 3; ++i)
    if (std::abs(glm::dot(d, axes[i])) > halfExtents[i] + margin) return false;
  return true;
}
