#pragma once
#include "platform/engine/Component.h"

// An empty ad stub the game calls at two points.
class chart_Ads : public Behaviour {
public:
  static inline Ref<chart_Ads> chart_AdsInstance;

  void Awake() override;

  void ShowAds() {}

  const MethodTable& Methods() const override;
};
