#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AdMob.h"

// An AdMob rewarded ad a scene button may show. It grants nothing; its handlers only log.
class AdmobvideoReward : public Behaviour {
public:
  static inline Ref<AdmobvideoReward> Instance;

  void Awake() override;
  void Start() override;

  void ShowAdmobVideo();

  const MethodTable& Methods() const override;

private:
  std::shared_ptr<admob::RewardedAd> rewardedAd;
  std::string adUnitId = AdSettings::Get().admobRewardedUnit;
};
