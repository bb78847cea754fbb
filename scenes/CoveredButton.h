#pragma once
#include <vector>

#include "platform/engine/Component.h"

class GameObject;

// A HUD button under full-screen pages: while one of them is shown it covers the button, which
// then cannot be tapped, so the pause cannot lift the time-out page away.
class CoveredButton : public Behaviour {
public:
  std::vector<Ref<GameObject>> pages;

  void LateUpdate() override;
};
