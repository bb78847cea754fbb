#pragma once
#include "platform/physics/Collider.h"

// A ball of `radius` around `center`; the largest scale axis of its object scales it.
class SphereCollider : public Collider {
public:
  float radius = 0.5f;
  WorldShape worldShape() const override;
};
