#include "ads/networks/AdmobManagerInt.h"

#include "ads/networks/AdmobInterstitialEvents.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void AdmobManagerInt::Awake() {
  // Survives loads; a copy in a later scene removes itself at the end of the frame.
  DontDestroyOnLoad(gameObject());
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
}

void AdmobManagerInt::Start() {
  // The only request this wrapper ever makes.
  if (Online()) RequestInterstitial();
}

void AdmobManagerInt::ShowAdmobInt() {
  // 1.
  if (!Online()) return;

  // 2.
  if (interstitial && interstitial->IsLoaded()) {
    Log::Info("Admob INT");
    interstitial->Show();
    return;
  }

  // 3. Not loaded, failed, already shown, or never requested.
  Log::Info("request ads");
  if (FacebookAdManagerInt* next = FacebookAdManagerInt::Instance()) next->ShowInterstitial();
}

void AdmobManagerInt::RequestInterstitial() {
  interstitial = std::make_shared<admob::InterstitialAd>(adUnitId);
  RegisterInterstitialLogs(this, *interstitial);
  interstitial->LoadAd(admob::AdRequest::Builder().Build());
}

const MethodTable& AdmobManagerInt::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowAdmobInt", &AdmobManagerInt::ShowAdmobInt);
  return t;
}
