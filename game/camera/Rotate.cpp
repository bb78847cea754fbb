/*
 * Turns by rate times frame time: (0, 1, 0) at speed 90 gives 1.5 degrees in 1/60 s.
 */
#include "game/camera/Rotate.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void Rotate::Update() {
  const glm::vec3 axes(static_cast<float>(xRotation), static_cast<float>(yRotation), static_cast<float>(zRotation));
  transform()->Rotate(axes * static_cast<float>(speed) * Time::deltaTime, Space::Self);
}
