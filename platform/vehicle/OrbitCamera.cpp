/*
 * Keeps two angles that dragging changes and rebuilds the pose from them, so a moving target is
 * followed without a drag.
 */
#include "platform/vehicle/OrbitCamera.h"

#include <algorithm>

#include "platform/engine/Input.h"

void OrbitCamera::LateUpdate() {
  Transform* t = target.get();
  if (!t) return;
  if (Input::GetMouseButton(0)) {
    x += Input::GetAxis("Mouse X") * xSpeed;
    y -= Input::GetAxis("Mouse Y") * ySpeed;
  }
  // Clamped on undragged frames too, so changed limits apply.
  y = std::clamp(y, yMinLimit, yMaxLimit);
  const glm::quat rotation = Transform::FromEuler(glm::vec3(y, x, 0.0f));
  transform()->SetPositionAndRotation(t->position() + rotation * glm::vec3(0.0f, 0.0f, -distance), rotation);
}
