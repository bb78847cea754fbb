#pragma once
#include "platform/engine/Component.h"

// Shears the main camera's projection: the obliqueness is written once at start, and again after
// every frame's updates while `LateUpCall` is set.
class CameraObliqueFrustum : public Behaviour {
public:
  bool DebugCheck = false;
  bool LateUpCall = false;
  float horizOblValue = 5.0f;
  float vertOblValue = 5.0f;

  void Start() override;
  void LateUpdate() override;

  // Sets the projection's row 0 / row 1 entries of column 2 to these values (not added to them).
  void SetObliqueness(float horizObl, float vertObl);
};
