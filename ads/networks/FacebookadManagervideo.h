#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AudienceNetwork.h"

// The Audience Network rewarded video behind the free-money button. It grants nothing: its
// callbacks only write the log and its own flags. Lives with its scene; the newest one is the
// instance.
class FacebookadManagervideo : public Behaviour {
public:
  static inline Ref<FacebookadManagervideo> instance;

  std::string AdsId = AdSettings::Get().audienceRewardedPlacement;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ShowRewardedVideo();
  void LoadRewardedVideo();

  const MethodTable& Methods() const override;

private:
  void Create();

  std::shared_ptr<audience::RewardedVideoAd> rewardedVideoAd;
  bool isLoaded = false;
  bool didClose = false;
};
