#pragma once
#include "platform/engine/Component.h"

// The publisher SDK bridge. Only the interstitial time stamp is here yet.
class DravoSdk : public Behaviour {
public:
  float curTime = 0.0f;

  static inline Ref<DravoSdk> _instance;
  // The registered bridge; when none is registered, an active one found in the loaded scenes.
  static DravoSdk* Instance();

  void Awake() override;

  // Records when the game asked for an interstitial; shows nothing.
  void ShowInterstitial();

  const MethodTable& Methods() const override;
};
