#include "ads/networks/AdmobManagerInt.h"

#include "ads/networks/FacebookAdManagerInt.h"
#include "platform/engine/Application.h"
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

void AdmobManagerInt::ShowAdmobInt() {
  if (Application::internetReachability() == NetworkReachability::NotReachable) return;

  Log::Info("request ads");
  if (FacebookAdManagerInt* next = FacebookAdManagerInt::Instance()) next->ShowInterstitial();
}

const MethodTable& AdmobManagerInt::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowAdmobInt", &AdmobManagerInt::ShowAdmobInt);
  return t;
}
