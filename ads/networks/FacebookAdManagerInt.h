#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AudienceNetwork.h"

// Second step of the interstitial chain: shows a loaded Audience Network interstitial, else asks
// the third network and starts a load for the next call.
class FacebookAdManagerInt : public Behaviour {
public:
  static inline Ref<FacebookAdManagerInt> _instance;
  static FacebookAdManagerInt* Instance() { return _instance.get(); }

  std::string interstitialId = AdSettings::Get().audienceInterstitialPlacement;

  void Awake() override;
  void Start() override;

  void ShowInterstitial();

  const MethodTable& Methods() const override;

private:
  void RequestInterstitiale();

  std::shared_ptr<audience::InterstitialAd> interstitialAd;
  bool isLoaded = false;
};
