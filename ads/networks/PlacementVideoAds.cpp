/*
 * Shows the third network's rewarded placement on request and listens for its outcome. Start
 * registers the listener and initializes the network, and OnDestroy removes the listener again.
 */
#include "ads/networks/PlacementVideoAds.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void PlacementVideoAds::Awake() {
  DontDestroyOnLoad(gameObject());
  if (_instance) {
    Destroy(gameObject());
    return;
  }
  _instance = this;
}

void PlacementVideoAds::Start() {
  // Registered before Initialize, so events raised during initialization already find the
  // listener. The network is given a plain pointer to this object, which is why OnDestroy has to
  // take it back.
  ThirdAdNetwork::AddListener(this);
  ThirdAdNetwork::Initialize(gameId, testMode);
}

void PlacementVideoAds::ShowRewardedVideo() {
  if (ThirdAdNetwork::IsReady(VideoPlacementID)) {
    ThirdAdNetwork::Show(VideoPlacementID);
    return;
  }
  Log::Info("Rewarded video is not ready at the moment! Please try again later!");
}

// Readiness is not remembered from this event; ShowRewardedVideo asks the network on each press.
void PlacementVideoAds::OnAdsReady(const std::string&) {}
void PlacementVideoAds::OnAdsDidError(const std::string&) {}
void PlacementVideoAds::OnAdsDidStart(const std::string&) {}

void PlacementVideoAds::OnAdsDidFinish(const std::string&, ShowResult result) {
  if (IsDestroying()) return;
  // Skipped and finished alike grant nothing.
  if (result == ShowResult::Failed) Log::Warning("The ad did not finish due to an error.");
}

// A duplicate removes a listener it never added, which the network allows.
void PlacementVideoAds::OnDestroy() { ThirdAdNetwork::RemoveListener(this); }

const MethodTable& PlacementVideoAds::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowRewardedVideo", &PlacementVideoAds::ShowRewardedVideo);
  return t;
}
