/*
 * Loads a banner as soon as the component awakes and shows it from the load callback. LoadBanner
 * can be called again by name and then replaces the view; OnDestroy disposes the last one.
 */
#include "ads/networks/FacebookBaner.h"

#include "ads/networks/AdCallbacks.h"
#include "platform/engine/Log.h"

void FacebookBaner::Awake() {
  audience::AudienceNetworkAds::Initialize();
  LoadBanner();
}

void FacebookBaner::LoadBanner() {
  // 1. At most one view per component; the handle goes with the view it disposed.
  if (adView && !adView->disposed()) adView->Dispose();
  adView.reset();
  // 2.
  adView = std::make_shared<audience::AdView>(BanerAdsID, audience::AdSize::BANNER_HEIGHT_50);
  // 3.
  adView->Register(gameObject());
  // 4.
  adView->AdViewDidLoad = WhileAlive(this, [](FacebookBaner& self) {
    // The view is reached through the component instead of being captured, so its own callback
    // does not keep it alive.
    if (self.adView) self.adView->Show(audience::AdPosition::BOTTOM);
  });
  adView->AdViewDidFailWithError = [](const std::string&) {};
  adView->AdViewWillLogImpression = [] {};
  adView->AdViewDidClick = [] {};
  // 5.
  adView->LoadAd();
}

void FacebookBaner::OnDestroy() {
  // A view that already reports itself disposed is only let go.
  if (adView && !adView->disposed()) adView->Dispose();
  adView.reset();
  Log::Info("AdViewTest was destroyed!");
}

const MethodTable& FacebookBaner::Methods() const {
  static const MethodTable t = MethodTable().Add("LoadBanner", &FacebookBaner::LoadBanner);
  return t;
}
