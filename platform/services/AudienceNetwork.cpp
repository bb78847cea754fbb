/*
 * Plays out the Audience Network ads, reporting through optional callback fields that are read
 * when a result is delivered, so a handler set after LoadAd but before its result is still called.
 * An ad is created, registered if a scene object should limit its callbacks, loaded, and then
 * shown; here a banner view too needs its own Show. Initialisation, test devices and the list of
 * shown videos belong to the current World, so a new World starts without them.
 */
#include "platform/services/AudienceNetwork.h"

#include <utility>

#include "platform/engine/World.h"

namespace audience {

namespace {

// Used as a temporary that no shared_ptr owns, so it can record calls but could not use Deliver.
// The using-declaration makes the protected Call reachable from the free-standing SDK functions.
class Sdk : public adnet::AdObject {
public:
  Sdk() : AdObject(AdNetwork::Audience, "AudienceNetworkAds") {}
  using AdObject::Call;
};

// Per World, as the rest of the stand-ins' state.
struct SdkState : WorldSystem {
  bool initialised = false;
  std::vector<std::string> testDevices;
  std::vector<std::weak_ptr<RewardedVideoAd>> shownVideos;
};
SdkState& State() { return World::Current().System<SdkState>(); }

}  // namespace

void AudienceNetworkAds::Initialize() {
  Sdk().Call("Initialize");
  State().initialised = true;
}
bool AudienceNetworkAds::IsInitialized() { return State().initialised; }

void AdSettings::AddTestDevice(const std::string& deviceHash) {
  Sdk().Call("AddTestDevice");
  State().testDevices.push_back(deviceHash);
}
std::vector<std::string> AdSettings::TestDevices() { return State().testDevices; }

// ---- interstitial

InterstitialAd::InterstitialAd(std::string placementId)
    : AdObject(AdNetwork::Audience, "InterstitialAd"), placement_(std::move(placementId)) {
  Call("Create", placement_);
}

void InterstitialAd::Register(GameObject* gameObject) {
  Call("Register");
  RegisterWith(gameObject);
}

void InterstitialAd::LoadAd() {
  Call("LoadAd");
  if (disposed()) return;
  CountLoad();
  const AdNetworkSetup s = setup();
  Deliver(s.frames, [this, s] {
    if (!s.fill) return adnet::Fire(InterstitialAdDidFailWithError, s.failMessage);
    loaded_ = true;
    adnet::Fire(InterstitialAdDidLoad);
  });
}

// shown_ stays set after the first show, so a second Show on the same object returns false even
// after another load.
bool InterstitialAd::IsValid() const { return !disposed() && loaded_ && !shown_; }

bool InterstitialAd::Show() {
  Call("Show");
  if (!IsValid()) return false;
  shown_ = true;
  CountShow();
  Deliver(0, [this] { adnet::Fire(InterstitialAdWillLogImpression); });
  // The delay is read from the setup at show time, not from the copy taken by LoadAd.
  Deliver(setup().frames, [this] { adnet::Fire(InterstitialAdDidClose); });
  return true;
}

void InterstitialAd::Dispose() {
  Call("Dispose");
  MarkDisposed();
}

// ---- rewarded video

RewardedVideoAd::RewardedVideoAd(std::string placementId)
    : AdObject(AdNetwork::Audience, "RewardedVideoAd"), placement_(std::move(placementId)) {
  Call("Create", placement_);
}

void RewardedVideoAd::Register(GameObject* gameObject) {
  Call("Register");
  RegisterWith(gameObject);
}

void RewardedVideoAd::LoadAd() {
  Call("LoadAd");
  if (disposed()) return;
  CountLoad();
  const AdNetworkSetup s = setup();
  Deliver(s.frames, [this, s] {
    if (!s.fill) return adnet::Fire(RewardedVideoAdDidFailWithError, s.failMessage);
    loaded_ = true;
    adnet::Fire(RewardedVideoAdDidLoad);
  });
}

bool RewardedVideoAd::IsValid() const { return !disposed() && loaded_ && !shown_; }

bool RewardedVideoAd::Show() {
  Call("Show");
  if (!IsValid()) return false;
  shown_ = true;
  CountShow();
  Deliver(0, [this] { adnet::Fire(RewardedVideoAdWillLogImpression); });
  // Remembered weakly for LeaveShownVideos, so the list does not keep a video alive.
  State().shownVideos.push_back(std::static_pointer_cast<RewardedVideoAd>(shared_from_this()));
  // Watched to the end: the server's word on the reward, the close, then the activity goes.
  const bool validated = serverValidates;
  // The result, the close and the activity's end are three deliveries, each checked afresh: a
  // handler that disposes the ad on the result stops the other two. left_ is tested at delivery
  // because the player may leave after these were queued.
  Deliver(setup().frames, [this, validated] {
    if (!left_) adnet::Fire(validated ? RewardedVideoAdDidSucceed : RewardedVideoAdDidFail);
  });
  Deliver(setup().frames, [this] {
    if (!left_) adnet::Fire(RewardedVideoAdDidClose);
  });
  Deliver(setup().frames, [this] {
    if (!left_) adnet::Fire(RewardedVideoAdActivityDestroyed);
  });
  return true;
}

void RewardedVideoAd::LeaveShownVideos() {
  // Empties the World's list while taking it, so a later call does not handle the same showing
  // twice.
  for (const auto& weak : std::exchange(State().shownVideos, {})) {
    const auto video = weak.lock();
    if (!video || video->disposed() || video->left_) continue;
    video->Call("LeaveActivity");
    // Silences the callbacks Show has already queued. With 5 frames set and the player leaving
    // after 2, the activity's end is delivered from here, and the three callbacks due at frame 5
    // do nothing.
    video->left_ = true;
    // Has no left_ test, since it must get through after leaving. The plain pointer stays valid
    // because Deliver holds the video until the callback has run.
    video->Deliver(0, [v = video.get()] { adnet::Fire(v->RewardedVideoAdActivityDestroyed); });
  }
}

void RewardedVideoAd::Dispose() {
  Call("Dispose");
  MarkDisposed();
}

// ---- banner view

AdView::AdView(std::string placementId, AdSize size)
    : AdObject(AdNetwork::Audience, "AdView"), placement_(std::move(placementId)), size_(size) {
  Call("Create", placement_);
}

void AdView::Register(GameObject* gameObject) {
  Call("Register");
  RegisterWith(gameObject);
}

void AdView::LoadAd() {
  Call("LoadAd");
  if (disposed()) return;
  CountLoad();
  const AdNetworkSetup s = setup();
  Deliver(s.frames, [this, s] {
    if (!s.fill) return adnet::Fire(AdViewDidFailWithError, s.failMessage);
    loaded_ = true;
    adnet::Fire(AdViewDidLoad);
    // Queued from inside the load's callback, so it is checked again: if the AdViewDidLoad handler
    // disposes the view, no impression follows.
    Deliver(0, [this] { adnet::Fire(AdViewWillLogImpression); });
  });
}

bool AdView::Show(AdPosition position) {
  Call("Show", position == AdPosition::BOTTOM ? "bottom" : "top");
  // The attempt is already recorded by now, but a refused one changes neither the position nor the
  // show count. A view that is already showing may be shown again to change its position.
  if (disposed() || !loaded_) return false;
  position_ = position;
  shown_ = true;
  ShowAsBanner();
  return true;
}

void AdView::Dispose() {
  Call("Dispose");
  MarkDisposed();
}

}  // namespace audience
