/*
 * Loads and shows an Audience Network rewarded video, tracking it with two flags that the ad's
 * callbacks set. Start begins the first load; after that, ShowRewardedVideo either presents the
 * loaded ad or begins another load, so a press that finds nothing loaded shows nothing. The close
 * callback disposes the ad and empties the handle, so code that uses the handle later has to test
 * it first.
 */
#include "ads/networks/FacebookadManagervideo.h"

#include "ads/networks/AdCallbacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void FacebookadManagervideo::Awake() { Create(); }

// Apart from Awake because ShowRewardedVideo runs it again before a load, which also makes this
// component the instance once more.
void FacebookadManagervideo::Create() {
  instance = this;
  audience::AudienceNetworkAds::Initialize();
}

void FacebookadManagervideo::Start() { LoadRewardedVideo(); }

void FacebookadManagervideo::LoadRewardedVideo() {
  // 1.
  Log::Info("Loading rewardedVideo ad...");
  // 2.
  rewardedVideoAd = std::make_shared<audience::RewardedVideoAd>(AdsId);
  // 3.
  rewardedVideoAd->Register(gameObject());
  // 4.
  using Self = FacebookadManagervideo;
  rewardedVideoAd->RewardedVideoAdDidLoad = WhileAlive(this, [](Self& self) {
    Log::Info("RewardedVideo ad loaded.");
    self.isLoaded = true;
    // Lowered for each loaded ad, so the close of an earlier one does not silence the
    // early-destroy message for this one.
    self.didClose = false;
    // The answer only goes into the log; isLoaded is set either way.
    const bool valid = self.rewardedVideoAd && self.rewardedVideoAd->IsValid();
    Log::Info(std::string("Ad loaded and is ") + (valid ? "valid" : "invalid") + ". Click show to present!");
  });
  rewardedVideoAd->RewardedVideoAdDidFailWithError = WhileAlive(this, [](Self&, const std::string& error) {
    Log::Info("RewardedVideo ad failed to load with error: " + error);
    Log::Info("RewardedVideo ad failed to load. Check console for details.");
  });
  rewardedVideoAd->RewardedVideoAdWillLogImpression =
      WhileAlive(this, [](Self&) { Log::Info("RewardedVideo ad logged impression."); });
  rewardedVideoAd->RewardedVideoAdDidClick = WhileAlive(this, [](Self&) { Log::Info("RewardedVideo ad clicked."); });
  rewardedVideoAd->RewardedVideoAdDidSucceed =
      WhileAlive(this, [](Self&) { Log::Info("Rewarded video ad validated by server"); });
  rewardedVideoAd->RewardedVideoAdDidFail =
      WhileAlive(this, [](Self&) { Log::Info("Rewarded video ad not validated, or no response from server"); });
  rewardedVideoAd->RewardedVideoAdDidClose = WhileAlive(this, [](Self& self) {
    Log::Info("Rewarded video ad did close.");
    self.didClose = true;
    // Disposed once: the handle is let go with it, so the destroy step finds none.
    if (self.rewardedVideoAd) self.rewardedVideoAd->Dispose();
    self.rewardedVideoAd.reset();
  });
  rewardedVideoAd->RewardedVideoAdActivityDestroyed = WhileAlive(this, [](Self& self) {
    // Close before destroy is the normal order and needs no message; only an activity that ends
    // with didClose still false is reported.
    if (self.didClose) return;
    Log::Info("Rewarded video activity destroyed without being closed first.");
    Log::Info("Game should resume. User should not get a reward.");
  });
  // 5.
  rewardedVideoAd->LoadAd();
}

void FacebookadManagervideo::ShowRewardedVideo() {
  // 1.
  if (!Online()) return;

  // 2.
  if (isLoaded) {
    Log::Info("FB Video Show");
    if (rewardedVideoAd) rewardedVideoAd->Show();
    // One load allows one show: the next press finds the flag down and requests a new ad.
    isLoaded = false;
    Log::Info("");
    return;
  }

  // 3. Never waits: starts a load and returns.
  Log::Info("FB Video Request");
  Create();
  LoadRewardedVideo();
  Log::Info("Ad not loaded. Click load to request an ad.");
}

void FacebookadManagervideo::OnDestroy() {
  // The handle is empty here when the ad was already closed, or when no load was ever started.
  if (rewardedVideoAd) rewardedVideoAd->Dispose();
  rewardedVideoAd.reset();
  Log::Info("RewardedVideoAdTest was destroyed!");
}

const MethodTable& FacebookadManagervideo::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("ShowRewardedVideo", &FacebookadManagervideo::ShowRewardedVideo)
                                   .Add("LoadRewardedVideo", &FacebookadManagervideo::LoadRewardedVideo);
  return t;
}
