/*
 * Builds the box's world shape from the object's current matrix.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Transform.h"

WorldShape BoxCollider::worldShape() const {
  return WorldShape::Box(transform()->localToWorldMatrix(), center(), size_);
}
