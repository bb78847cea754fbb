#include "ads/publisher/DravoSdk.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"

DravoSdk* DravoSdk::Instance() {
  if (!_instance && World::Exists()) _instance = FindObjectOfType<DravoSdk>();
  return _instance.get();
}

void DravoSdk::Awake() {
  // The Android host addresses the bridge by this name, so a copy is named before it goes.
  gameObject()->name = "DravoSdk";
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
  DontDestroyOnLoad(gameObject());
}

void DravoSdk::ShowInterstitial() { curTime = static_cast<float>(Time::time); }

const MethodTable& DravoSdk::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowInterstitial", &DravoSdk::ShowInterstitial);
  return t;
}
