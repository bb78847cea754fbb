/*
 * Places the camera from the target's flattened heading.
 */
#include "platform/vehicle/ChaseCamera.h"

void ChaseCamera::LateUpdate() {
  Transform* target = playerVehicle.get();
  if (!target) return;
  glm::vec3 back = -target->forward();
  back.y = 0.0f;
  // A target pointing straight up or down leaves nothing to normalize, so a fixed direction stands
  // in.
  back = glm::length(back) > 1e-6f ? glm::normalize(back) : glm::vec3(0, 0, -1);
  const glm::vec3 focus = target->position();
  transform()->SetPosition(focus + back * distance + glm::vec3(0.0f, height, 0.0f));
  transform()->LookAt(focus);
}
