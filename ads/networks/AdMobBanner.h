#pragma once
#include <memory>
#include <string>

#include "ads/networks/AdSettings.h"
#include "platform/engine/Component.h"
#include "platform/services/AdMob.h"

// An AdMob banner at the bottom of the screen, requested once at start when online and removed
// for good when its object is switched off.
class AdMobBanner : public Behaviour {
public:
  std::string appId = AdSettings::Get().admobAppId;
  std::string bannerid = AdSettings::Get().admobBannerUnit;

  void Start() override;
  void OnDisable() override;

private:
  void RequestBanner();

  std::shared_ptr<admob::BannerView> bannerView;
};
