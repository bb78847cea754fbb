#pragma once
#include "platform/physics/Collider.h"

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
public:
  const glm::vec3& size() const { return size_; }
  void SetSize(const glm::vec3& value) {
    size_ = value;
    ShapeChanged();
  }
  WorldShape worldShape() const override;

private:
  glm::vec3 size_{1.0f};
};
