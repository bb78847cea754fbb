#pragma once
#include "platform/engine/Component.h"

// Rescales (and optionally moves) one UI element once at start when the screen is not the
// reference screen.
class ScreenAdaptor : public Behaviour {
public:
  bool adjustPos = false;
  bool openAdaptor = false;

  void Start() override;

  void Adjust();
  void AdjustPos();

  const MethodTable& Methods() const override;
};
