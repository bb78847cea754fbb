#include "ads/networks/AdMobBanner.h"

#include "ads/networks/AdCallbacks.h"

void AdMobBanner::Start() {
  // 1.
  admob::MobileAds::Initialize(appId);
  // 2.
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
  // 3. Offline: no banner for the life of this object.
  if (Online()) RequestBanner();
}

void AdMobBanner::RequestBanner() {
  bannerView = std::make_shared<admob::BannerView>(bannerid, admob::AdSize::FullBanner, admob::AdPosition::Bottom);
  bannerView->LoadAd(admob::AdRequest::Builder().Build());
}

void AdMobBanner::OnDisable() {
  // Destroyed once: the handle goes with it, so a second disable finds nothing to destroy.
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}
