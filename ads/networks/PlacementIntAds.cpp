/*
 * Shows the third network's interstitial when asked. Start passes the game id and test mode to the
 * network; ShowInterstitialAd then asks whether the placement is ready and otherwise only logs.
 */
#include "ads/networks/PlacementIntAds.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/ThirdAdNetwork.h"

void PlacementIntAds::Awake() {
  DontDestroyOnLoad(gameObject());
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  // Reached only by the first component, so a duplicate never takes the slot from it.
  _instance = this;
}

void PlacementIntAds::Start() { ThirdAdNetwork::Initialize(gameId, testMode); }

void PlacementIntAds::ShowInterstitialAd() {
  // Reached only from the chain's second step, which has tested the network already.
  if (ThirdAdNetwork::IsReady(IntPlacementID)) {
    Log::Info("Showing the third network's interstitial");
    ThirdAdNetwork::Show(IntPlacementID);
    return;
  }
  Log::Info("Interstitial ad not ready at the moment! Please try again later!");
}

const MethodTable& PlacementIntAds::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowInterstitialAd", &PlacementIntAds::ShowInterstitialAd);
  return t;
}
