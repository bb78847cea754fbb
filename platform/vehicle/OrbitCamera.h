#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

// Circles the target at `distance`: dragging with the left mouse button turns it (x: yaw,
// y: pitch in degrees, the pitch kept within its limits).
class OrbitCamera : public Behaviour {
public:
  Ref<Transform> target;
  float distance = 10.0f;
  float xSpeed = 5.0f;  // degrees per unit of mouse movement
  float ySpeed = 3.0f;
  float yMinLimit = -10.0f;
  float yMaxLimit = 80.0f;
  float x = 0.0f;
  float y = 20.0f;

  void LateUpdate() override;
};
