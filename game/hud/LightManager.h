#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

// A vehicle's indicator lamps, which the blink sequences of the driving controls switch.
class LightManager : public Behaviour, public SceneRefs {
public:
  std::vector<Ref<GameObject>> LightLeft;
  std::vector<Ref<GameObject>> LightRight;
  void VisitSceneRefs(SceneRefVisitor& v) const override {
    v.Need("LightLeft", LightLeft);
    v.Need("LightRight", LightRight);
  }
};
