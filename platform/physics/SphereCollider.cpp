/*
 * Builds the ball's world shape afresh from its transform at each call.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Transform.h"

WorldShape SphereCollider::worldShape() const {
  return WorldShape::Sphere(transform()->localToWorldMatrix(), center(), radius_);
}
