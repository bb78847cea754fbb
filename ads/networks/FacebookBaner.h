#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AudienceNetwork.h"

// An Audience Network banner at the bottom of the screen for as long as its object lives.
class FacebookBaner : public Behaviour {
public:
  std::string BanerAdsID = AdSettings::Get().audienceBannerPlacement;

  void Awake() override;
  void OnDestroy() override;

  void LoadBanner();

  const MethodTable& Methods() const override;

private:
  std::shared_ptr<audience::AdView> adView;
};
