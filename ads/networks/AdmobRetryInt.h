#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AdMob.h"

// AdMob on its own: shows its interstitial when loaded, else requests another; it never hands
// over to another network. Only a scene button calls it.
class AdmobRetryInt : public Behaviour {
public:
  static inline Ref<AdmobRetryInt> _instance;
  static AdmobRetryInt* Instance() { return _instance.get(); }

  std::string fullId = AdSettings::Get().admobRetryInterstitialUnit;

  void Awake() override;
  void Start() override;

  void ShowAdmobInt();

  const MethodTable& Methods() const override;

private:
  void RequestInterstitial();

  std::shared_ptr<admob::InterstitialAd> interstitial;
};
