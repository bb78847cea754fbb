#pragma once
#include "platform/physics/Collider.h"

// A ball of `radius` around `center`; the largest scale axis of its object scales it.
class SphereCollider : public Collider {
public:
  float radius() const { return radius_; }
  void SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
  }
  WorldShape worldShape() const override;

private:
  float radius_ = 0.5f;
};
