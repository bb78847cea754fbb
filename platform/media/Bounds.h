/*
 * Describes a box by centre and full size, from which the corners are derived: centre 1 and size 4
 * span -1 to 3.
 */
#pragma once
#include <glm/glm.hpp>

// An axis-aligned box.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 size{0.0f};
  glm::vec3 min() const { return center - size * 0.5f; }
  glm::vec3 max() const { return center + size * 0.5f; }
  // Points on the faces count as inside.
  bool Contains(const glm::vec3& p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
  }
  bool operator==(const Bounds&) const = default;
};
