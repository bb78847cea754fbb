/*
 * Tests pairs of boxes and spheres for overlap and casts rays against them. TestOverlap() picks
 * the routine for the two kinds, and each one fills the manifold only when it returns true and one
 * was asked for. Boxes are compared by separating axes, so their axes are taken to be of unit
 * length. A positive margin also accepts shapes a small gap apart, which then get a negative
 * depth.
 */
#include "platform/physics/Overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Kind = WorldShape::Kind;
constexpr float kTiny = 1e-6f;

// Half the length of the box's shadow on a unit axis.
float Radius(const WorldShape& box, const glm::vec3& axis) {
  float r = 0.0f;
  for (int i = 0; i < 3; ++i) r += box.halfExtents[i] * std::abs(glm::dot(box.axes[i], axis));
  return r;
}

void Corners(const WorldShape& box, std::array<glm::vec3, 8>& out) {
  for (int k = 0; k < 8; ++k) {
    glm::vec3 p = box.center;
    // Bit i of k picks the side along axis i: k = 5 (binary 101) is plus, minus, plus.
    for (int i = 0; i < 3; ++i) p += ((k >> i) & 1 ? 1.0f : -1.0f) * box.halfExtents[i] * box.axes[i];
    out[static_cast<std::size_t>(k)] = p;
  }
}

void AddPoint(Manifold& m, const glm::vec3& p) {
  // Points beyond kMaxPoints are dropped, so those added first take precedence.
  if (m.pointCount < Manifold::kMaxPoints) m.points[static_cast<std::size_t>(m.pointCount++)] = p;
}

bool BoxBox(const WorldShape& a, const WorldShape& b, float margin, Manifold* out) {
  const glm::vec3 t = b.center - a.center;
  float best = std::numeric_limits<float>::max();
  glm::vec3 bestAxis(0, 1, 0);
  // Face axes first; an edge axis wins only when clearly shallower, which keeps face contacts
  // (the common case on a ground plane) from flickering between axes.
  auto test = [&](glm::vec3 axis, bool edge) {
    const float len = glm::length(axis);
    // Parallel edges have a cross product near zero, which gives no axis to test; the face axes
    // cover that case.
    if (len < kTiny) return true;
    axis /= len;
    // Half-widths of 1 and 1 with centres 1.5 apart along the axis overlap by 0.5; a negative
    // value is a gap.
    const float depth = Radius(a, axis) + Radius(b, axis) - std::abs(glm::dot(t, axis));
    if (depth < -margin) return false;
    // With a best depth of 0.10 so far, an edge axis must come in under 0.0949 to replace it.
    if (edge ? depth < best * 0.95f - 1e-4f : depth < best) {
      best = depth;
      bestAxis = axis;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i)
    if (!test(a.axes[i], false)) return false;
  for (int i = 0; i < 3; ++i)
    if (!test(b.axes[i], false)) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!test(glm::cross(a.axes[i], b.axes[j]), true)) return false;
  if (!out) return true;

  // An axis has no preferred sign, so it is turned to point from a toward b.
  out->normal = glm::dot(bestAxis, t) < 0.0f ? -bestAxis : bestAxis;
  out->depth = best;
  out->pointCount = 0;
  std::array<glm::vec3, 8> corners;
  // The small extra lets corners lying exactly on a face count despite rounding.
  const float slack = std::max(margin, 0.0f) + 1e-4f;
  Corners(b, corners);
  for (const auto& p : corners)
    if (a.Contains(p, slack)) AddPoint(*out, p);
  Corners(a, corners);
  for (const auto& p : corners)
    if (b.Contains(p, slack)) AddPoint(*out, p);
  // Edge against edge: no corner is inside, so take the middle of the two nearest points.
  if (out->pointCount == 0) AddPoint(*out, 0.5f * (a.ClosestPoint(b.center) + b.ClosestPoint(a.center)));
  return true;
}

bool SphereSphere(const WorldShape& a, const WorldShape& b, float margin, Manifold* out) {
  const glm::vec3 t = b.center - a.center;
  const float d = glm::length(t);
  const float depth = a.radius + b.radius - d;
  if (depth < -margin) return false;
  if (!out) return true;
  // Coinciding centres give no direction, so a fixed one avoids dividing by zero.
  out->normal = d > kTiny ? t / d : glm::vec3(1, 0, 0);
  out->depth = depth;
  out->pointCount = 0;
  // The middle of the overlap: radii of 1 with centres 1.5 apart give depth 0.5 and a point 0.75
  // from a's centre.
  AddPoint(*out, a.center + out->normal * (a.radius - depth * 0.5f));
  return true;
}

// `a` is the box, `b` the sphere; the normal points from the box toward the sphere.
bool BoxSphere(const WorldShape& a, const WorldShape& b, float margin, Manifold* out) {
  const glm::vec3 q = a.ClosestPoint(b.center);
  const glm::vec3 diff = b.center - q;
  const float dist = glm::length(diff);
  if (dist > b.radius + margin) return false;
  if (!out) return true;
  out->pointCount = 0;
  if (dist > kTiny) {
    out->normal = diff / dist;
    out->depth = b.radius - dist;
    AddPoint(*out, q);
    return true;
  }
  // The centre is inside the box: leave through the nearest face.
  const glm::vec3 d = b.center - a.center;
  int face = 0;
  float room = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float r = a.halfExtents[i] - std::abs(glm::dot(d, a.axes[i]));
    if (r < room) {
      room = r;
      face = i;
    }
  }
  const float side = glm::dot(d, a.axes[static_cast<std::size_t>(face)]) < 0.0f ? -1.0f : 1.0f;
  out->normal = side * a.axes[static_cast<std::size_t>(face)];
  // The whole sphere has to leave: radius 0.5 with its centre 0.2 below the face gives a depth of
  // 0.7.
  out->depth = b.radius + room;
  AddPoint(*out, b.center + out->normal * room);
  return true;
}

}  // namespace

bool AabbOverlap(const WorldShape& a, const WorldShape& b, float margin) {
  // A gap on one axis is enough to part them; boxes that just touch still count as overlapping.
  for (int i = 0; i < 3; ++i)
    if (a.aabbMax[i] + margin < b.aabbMin[i] || b.aabbMax[i] + margin < a.aabbMin[i]) return false;
  return true;
}

bool TestOverlap(const WorldShape& a, const WorldShape& b, float margin, Manifold* out) {
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b, margin, out);
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b, margin, out);
  if (a.kind == Kind::Box) return BoxSphere(a, b, margin, out);
  if (!BoxSphere(b, a, margin, out)) return false;
  // The arguments were swapped to put the box first, so the normal is turned back to point from a
  // to b.
  if (out) out->normal = -out->normal;
  return true;
}

bool RayShape(const WorldShape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
              float& distance, glm::vec3& normal) {
  if (s.kind == Kind::Sphere) {
    const glm::vec3 m = origin - s.center;
    const float b = glm::dot(m, dir);
    const float c = glm::dot(m, m) - s.radius * s.radius;
    if (c <= 0.0f) {
      distance = 0.0f;
      normal = -dir;
      return true;
    }
    // The origin is outside and the ray leads away from the centre, so it cannot hit.
    if (b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The nearer root for a unit direction: from 3 away toward a sphere of radius 1, b = -3 and c
    // = 8 give disc 1 and t = 2.
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    distance = t;
    normal = glm::normalize(origin + dir * t - s.center);
    return true;
  }
  // The ray is clipped to the box's three slabs in turn; starting at 0 makes an origin inside the
  // box hit at distance 0 with normal -dir.
  float tmin = 0.0f;
  float tmax = maxDistance;
  glm::vec3 n = -dir;
  const glm::vec3 p = origin - s.center;
  for (int i = 0; i < 3; ++i) {
    const float o = glm::dot(p, s.axes[i]);
    const float d = glm::dot(dir, s.axes[i]);
    const float h = s.halfExtents[i];
    // Parallel to this pair of faces, the ray either runs between them all along or misses;
    // dividing by d would be meaningless.
    if (std::abs(d) < 1e-9f) {
      if (std::abs(o) > h) return false;
      continue;
    }
    float t1 = (-h - o) / d;
    float t2 = (h - o) / d;
    float sign = -1.0f;  // entering through the face on the negative side
    // A ray going against the axis meets the positive face first: o = 3, h = 1, d = -1 give 4 and
    // 2, swapped to enter at 2.
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tmin) {
      tmin = t1;
      n = sign * s.axes[i];
    }
    tmax = std::min(tmax, t2);
    // The ray has left one slab before entering another, or the box lies behind it or beyond
    // maxDistance.
    if (tmin > tmax) return false;
  }
  distance = tmin;
  normal = n;
  return true;
}
