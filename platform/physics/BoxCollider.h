#pragma once
#include "platform/physics/Collider.h"

// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
public:
  glm::vec3 size{1.0f};
  WorldShape worldShape() const override;
};
