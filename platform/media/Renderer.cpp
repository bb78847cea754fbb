/*
 * Enters each renderer into the visibility system as it awakes, and works out the world box that
 * the system tests against cameras.
 */
#include "platform/media/Renderer.h"

#include <algorithm>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/media/VisibilitySystem.h"

void Renderer::Awake() { World::Current().System<VisibilitySystem>().Add(this); }

Bounds Renderer::bounds() const {
  const glm::mat4 m = transform()->localToWorldMatrix();
  const glm::vec3 lo = localBounds.min(), hi = localBounds.max();
  glm::vec3 wlo(0.0f), whi(0.0f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 p(m * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f));
    // The first corner seeds both ends; starting from zero would stretch the box to the origin.
    wlo = i == 0 ? p : glm::min(wlo, p);
    whi = i == 0 ? p : glm::max(whi, p);
  }
  return Bounds{(wlo + whi) * 0.5f, whi - wlo};
}
