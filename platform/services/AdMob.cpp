/*
 * Plays out the life of interstitial, rewarded and banner ads without showing anything real. A
 * request is first written to the network's record, then its outcome is queued through Deliver, so
 * events reach the handlers later and not inside the call. Interstitials and rewarded ads need a
 * delivered load before Show does anything, while a banner appears by itself when its load
 * succeeds. Calls on a destroyed ad are still recorded but go no further.
 */
#include "platform/services/AdMob.h"

#include <utility>

namespace admob {

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::FullBanner{468, 60};

namespace {
// The SDK's initialisation is not an ad; its call is kept with the others all the same.
class Sdk : public adnet::AdObject {
public:
  Sdk() : AdObject(AdNetwork::AdMob, "MobileAds") {}
  void Initialize(const std::string& appId) { Call("Initialize", appId); }
};
}  // namespace

void MobileAds::Initialize(const std::string& appId) { Sdk().Initialize(appId); }

// ---- interstitial

InterstitialAd::InterstitialAd(std::string adUnitId) : AdObject(AdNetwork::AdMob, "InterstitialAd"), unit_(std::move(adUnitId)) {
  Call("Create", unit_);
}

void InterstitialAd::LoadAd(const AdRequest&) {
  Call("LoadAd");
  if (disposed()) return;
  CountLoad();
  // A copy, so the pending result keeps the fill and message in force when the load began, even if
  // the setup changes meanwhile.
  const AdNetworkSetup s = setup();
  Deliver(s.frames, [this, s] {
    if (!s.fill) return OnAdFailedToLoad(s.failMessage);
    loaded_ = true;
    OnAdLoaded();
  });
}

// shown_ is never cleared, so one object can be shown once; loading it again does not make this
// true.
bool InterstitialAd::IsLoaded() const { return !disposed() && loaded_ && !shown_; }

void InterstitialAd::Show() {
  Call("Show");
  if (!IsLoaded()) return;
  shown_ = true;
  CountShow();
  Deliver(0, [this] { OnAdOpening(); });
  Deliver(setup().frames, [this] { OnAdClosed(); });
}

void InterstitialAd::Destroy() {
  Call("Destroy");
  MarkDisposed();
}

// ---- rewarded

RewardedAd::RewardedAd(std::string adUnitId) : AdObject(AdNetwork::AdMob, "RewardedAd"), unit_(std::move(adUnitId)) {
  Call("Create", unit_);
}

void RewardedAd::LoadAd(const AdRequest&) {
  Call("LoadAd");
  if (disposed()) return;
  CountLoad();
  const AdNetworkSetup s = setup();
  Deliver(s.frames, [this, s] {
    if (!s.fill) return OnAdFailedToLoad(s.failMessage);
    loaded_ = true;
    OnAdLoaded();
  });
}

bool RewardedAd::IsLoaded() const { return !disposed() && loaded_ && !shown_; }

void RewardedAd::Show() {
  Call("Show");
  if (disposed()) return;
  if (!IsLoaded()) {
    Deliver(0, [this] { OnAdFailedToShow("The ad is not ready to be shown."); });
    return;
  }
  shown_ = true;
  CountShow();
  Deliver(0, [this] { OnAdOpening(); });
  // Fixed at show time, so a later change to the static reward does not alter what this ad pays.
  const Reward earned = reward;
  Deliver(setup().frames, [this, earned] {
    OnUserEarnedReward(earned);
    OnAdClosed();
  });
}

void RewardedAd::Destroy() {
  Call("Destroy");
  MarkDisposed();
}

// ---- banner

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : AdObject(AdNetwork::AdMob, "BannerView"), unit_(std::move(adUnitId)), size_(size), position_(position) {
  // Reads unit_ because adUnitId has been moved from. A unit "u1" gives "BannerView.Create u1
  // 320x50 bottom".
  Call("Create", unit_ + " " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                     (position == AdPosition::Bottom ? " bottom" : " top"));
}

void BannerView::LoadAd(const AdRequest&) {
  Call("LoadAd");
  if (disposed()) return;
  CountLoad();
  const AdNetworkSetup s = setup();
  Deliver(s.frames, [this, s] {
    if (!s.fill) return OnAdFailedToLoad(s.failMessage);
    // Set before the event, so a handler of OnAdLoaded already finds onScreen() true.
    shown_ = true;
    ShowAsBanner();
    OnAdLoaded();
  });
}

void BannerView::Destroy() {
  Call("Destroy");
  MarkDisposed();
}

}  // namespace admob
