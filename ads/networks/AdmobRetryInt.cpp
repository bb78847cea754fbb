/*
 * Keeps one AdMob interstitial ready and shows it on demand. Start requests the first one when
 * online; after that, ShowAdmobInt either shows the loaded ad or requests a new one.
 */
#include "ads/networks/AdmobRetryInt.h"

#include "ads/networks/AdmobInterstitialEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void AdmobRetryInt::Awake() {
  DontDestroyOnLoad(gameObject());
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
}

void AdmobRetryInt::Start() {
  if (Online()) RequestInterstitial();
}

void AdmobRetryInt::ShowAdmobInt() {
  if (!Online()) return;

  if (interstitial && interstitial->IsLoaded()) {
    Log::Info("Admob INT");
    interstitial->Show();
    return;
  }

  Log::Info("request ads");
  // This call shows nothing; the new ad can appear on a later call, once it has loaded.
  RequestInterstitial();
}

void AdmobRetryInt::RequestInterstitial() {
  interstitial = std::make_shared<admob::InterstitialAd>(fullId);
  RegisterInterstitialLogs(this, *interstitial);
  interstitial->LoadAd(admob::AdRequest::Builder().Build());
}

const MethodTable& AdmobRetryInt::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowAdmobInt", &AdmobRetryInt::ShowAdmobInt);
  return t;
}
