#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AdMob.h"

// First step of the interstitial chain: the one AdMob interstitial of the process, requested at
// start when online; anything it cannot show goes on to the Audience Network.
class AdmobManagerInt : public Behaviour {
public:
  static inline Ref<AdmobManagerInt> _instance;
  static AdmobManagerInt* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;

  void ShowAdmobInt();

  const MethodTable& Methods() const override;

private:
  void RequestInterstitial();

  std::shared_ptr<admob::InterstitialAd> interstitial;
  std::string adUnitId = AdSettings::Get().admobInterstitialUnit;
};
