#include "ads/networks/FacebookAdManagerInt.h"

#include "ads/networks/AdCallbacks.h"
#include "ads/networks/PlacementIntAds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void FacebookAdManagerInt::Awake() {
  DontDestroyOnLoad(gameObject());
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
}

void FacebookAdManagerInt::Start() {
  // Nothing is loaded here: the chain loads on demand.
  audience::AdSettings::AddTestDevice(AdSettings::Get().audienceTestDeviceHash);
}

void FacebookAdManagerInt::ShowInterstitial() {
  // 1.
  if (!Online()) return;

  // 2.
  if (isLoaded) {
    Log::Info("FB ads Show");
    isLoaded = false;
    if (interstitialAd) interstitialAd->Show();
    return;
  }

  // 3. The third network gets this call; the ad loaded now is for the next one.
  if (PlacementIntAds* last = PlacementIntAds::Instance()) last->ShowInterstitialAd();
  Log::Info("Request Ads");
  RequestInterstitiale();
}

void FacebookAdManagerInt::RequestInterstitiale() {
  // 1. Replaces the previous ad; a load still pending for it goes on.
  interstitialAd = std::make_shared<audience::InterstitialAd>(interstitialId);
  // 2.
  interstitialAd->Register(gameObject());
  // 3.
  interstitialAd->InterstitialAdDidLoad = WhileAlive(this, [](FacebookAdManagerInt& self) {
    Log::Info("Orvy+ Interstitial ad loaded.");
    self.isLoaded = true;
  });
  interstitialAd->InterstitialAdDidFailWithError = WhileAlive(this, [](FacebookAdManagerInt&, const std::string& error) {
    Log::Info("Orvy+ Interstitial ad failed to load with error: " + error);
  });
  interstitialAd->InterstitialAdDidClose = WhileAlive(this, [](FacebookAdManagerInt& self) {
    Log::Info("Orvy+ Interstitial ad did close.");
    // Disposed once: the handle is let go with it.
    if (self.interstitialAd) self.interstitialAd->Dispose();
    self.interstitialAd.reset();
  });
  // 4.
  interstitialAd->LoadAd();
}

const MethodTable& FacebookAdManagerInt::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowInterstitial", &FacebookAdManagerInt::ShowInterstitial);
  return t;
}
