#pragma once
#include "platform/engine/Component.h"
#include "platform/media/Animator.h"

// A passenger figure's clip number, passed to its animation controller after every frame:
// 2 walking to the vehicle, 5 arrived, 4 seated, others as the path nodes say.
class SinglePlayer : public Behaviour {
public:
  Ref<Animator> animator;
  int ClipNum = 0;

  void Start() override;
  void LateUpdate() override;
};
