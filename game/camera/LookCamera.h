#pragma once
#include "platform/engine/Component.h"

// A debug free-look camera: the right mouse button turns it, U lifts it high over the map.
class LookCamera : public Behaviour {
public:
  float speedNormal = 10.0f;
  float speedFast = 50.0f;
  float mouseSensitivityX = 5.0f;
  float mouseSensitivityY = 5.0f;
  float rotY = 0.0f;

  void Start() override;
  void Update() override;
};
