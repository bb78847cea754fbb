#pragma once
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/ThirdAdNetwork.h"

// The third network's rewarded placement, shown from a scene button when ready. It listens to
// the network only to log a failed show; it grants nothing.
class PlacementVideoAds : public Behaviour, public ThirdAdListener {
public:
  static inline Ref<PlacementVideoAds> _instance;
  static PlacementVideoAds* Instance() { return _instance.get(); }

  std::string gameId = AdSettings::Get().thirdGameId;
  std::string VideoPlacementID = AdSettings::Get().thirdRewardedPlacement;  // "rewardedVideo"
  bool testMode = AdSettings::Get().thirdTestMode;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowRewardedVideo();

  void OnAdsReady(const std::string& placementId) override;
  void OnAdsDidError(const std::string& message) override;
  void OnAdsDidStart(const std::string& placementId) override;
  void OnAdsDidFinish(const std::string& placementId, ShowResult result) override;

  const MethodTable& Methods() const override;
};
