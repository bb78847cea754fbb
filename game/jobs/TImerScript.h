#pragma once
#include "platform/engine/Component.h"

// The job countdown. Only what the panel switch reaches is here yet: the instance and the
// minutes left.
class TImerScript : public Behaviour {
public:
  static inline Ref<TImerScript> instance;
  float minutes = 0.0f;

  void Awake() override;
};
