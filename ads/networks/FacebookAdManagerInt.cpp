#include "ads/networks/FacebookAdManagerInt.h"

#include "platform/engine/Application.h"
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

void FacebookAdManagerInt::ShowInterstitial() {
  if (Application::internetReachability() == NetworkReachability::NotReachable) return;

  Log::Info("Request Ads");
}

const MethodTable& FacebookAdManagerInt::Methods() const {
  static const MethodTable t =
      MethodTable().Add("ShowInterstitial", &FacebookAdManagerInt::ShowInterstitial);
  return t;
}
