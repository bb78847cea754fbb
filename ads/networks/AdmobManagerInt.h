#pragma once
#include "platform/engine/Component.h"

// First step of the interstitial chain. No ad network is wired in yet: nothing is ever loaded,
// so every show hands over to the next network.
class AdmobManagerInt : public Behaviour {
public:
  static inline Ref<AdmobManagerInt> _instance;
  static AdmobManagerInt* Instance() { return _instance.get(); }

  void Awake() override;

  void ShowAdmobInt();

  const MethodTable& Methods() const override;
};
