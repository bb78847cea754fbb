#include "ads/networks/chart_Ads.h"

#include "platform/engine/GameObject.h"

void chart_Ads::Awake() {
  // Tests the static first: a copy goes at once and never survives a load.
  if (chart_AdsInstance) {
    DestroyImmediate(gameObject());
    return;
  }
  chart_AdsInstance = this;
  DontDestroyOnLoad(gameObject());
}

const MethodTable& chart_Ads::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowAds", &chart_Ads::ShowAds);
  return t;
}
