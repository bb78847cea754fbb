#pragma once
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"

// Last step of the interstitial chain: the third network's interstitial placement, when ready.
class PlacementIntAds : public Behaviour {
public:
  static inline Ref<PlacementIntAds> _instance;
  static PlacementIntAds* Instance() { return _instance.get(); }

  std::string gameId = AdSettings::Get().thirdGameId;
  std::string IntPlacementID = AdSettings::Get().thirdInterstitialPlacement;  // "video"
  bool testMode = AdSettings::Get().thirdTestMode;

  void Awake() override;
  void Start() override;

  void ShowInterstitialAd();

  const MethodTable& Methods() const override;
};
