#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A vehicle's indicator lamps, which the blink sequences of the driving controls switch.
class LightManager : public Behaviour {
public:
  std::vector<Ref<GameObject>> LightLeft;
  std::vector<Ref<GameObject>> LightRight;
};
