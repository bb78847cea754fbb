#pragma once
#include "platform/engine/Component.h"

// Spins its object about its own axes: (x, y, z) × speed degrees a second.
class Rotate : public Behaviour {
public:
  int speed = 0;
  int xRotation = 0;
  int yRotation = 0;
  int zRotation = 0;

  void Update() override;
};
