#pragma once
#include "platform/engine/Component.h"

// Second step of the interstitial chain; without a network nothing ever loads, so each show only
// asks for an ad.
class FacebookAdManagerInt : public Behaviour {
public:
  static inline Ref<FacebookAdManagerInt> _instance;
  static FacebookAdManagerInt* Instance() { return _instance.get(); }

  void Awake() override;

  void ShowInterstitial();

  const MethodTable& Methods() const override;
};
