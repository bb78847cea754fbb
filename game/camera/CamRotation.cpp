/*
 * Swings the object about the vertical axis through the vehicle, scaled by frame time so the rate
 * does not depend on frame rate.
 */
#include "game/camera/CamRotation.h"

#include "game/core/PlayManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace {
constexpr float kDegreesPerSecond = -10.0f;
}

void CamRotation::Update() {
  const PlayManager* pm = PlayManager::instance.get();
  const GameObject* vehicle = pm ? pm->playerIns.get() : nullptr;
  // With no manager or vehicle the object stays put.
  if (!vehicle) return;
  transform()->RotateAround(vehicle->transform()->position(), glm::vec3(0, 1, 0), kDegreesPerSecond * Time::deltaTime);
}
