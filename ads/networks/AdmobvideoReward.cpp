/*
 * Loads an AdMob rewarded ad at start and shows it on request, logging each event on the way.
 * ShowAdmobVideo needs a network and a loaded ad; without the ad it runs Start again, which builds
 * a new one.
 */
#include "ads/networks/AdmobvideoReward.h"

#include "ads/networks/AdCallbacks.h"

#include <charconv>
#include "platform/engine/Log.h"

namespace {
// A double's default text: the shortest that reads back the same (10 -> "10", 2.5 -> "2.5").
std::string DoubleText(double value) {
  // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308, so
  // 32 are enough. to_chars writes no terminator, so the string is built from the start and end
  // pointers.
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}
}  // namespace

// The newest component takes the slot; an earlier one is not destroyed.
void AdmobvideoReward::Awake() { Instance = this; }

void AdmobvideoReward::Start() {
  // 1.
  rewardedAd = std::make_shared<admob::RewardedAd>(adUnitId);
  // 2.
  using Self = AdmobvideoReward;
  rewardedAd->OnAdLoaded += WhileAlive(this, [](Self&) { Log::Info("HandleRewardedAdLoaded event received"); });
  rewardedAd->OnAdFailedToLoad += WhileAlive(this, [](Self&, const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
  });
  rewardedAd->OnAdOpening += WhileAlive(this, [](Self&) { Log::Info("HandleRewardedAdOpening event received"); });
  rewardedAd->OnAdFailedToShow += WhileAlive(this, [](Self&, const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
  });
  rewardedAd->OnUserEarnedReward += WhileAlive(this, [](Self&, const admob::Reward& reward) {
    Log::Info("HandleRewardedAdRewarded event received for " + DoubleText(reward.Amount) + " " + reward.Type);
  });
  rewardedAd->OnAdClosed += WhileAlive(this, [](Self&) { Log::Info("HandleRewardedAdClosed event received"); });
  // 3.
  rewardedAd->LoadAd(admob::AdRequest::Builder().Build());
}

void AdmobvideoReward::ShowAdmobVideo() {
  if (!Online()) return;

  if (rewardedAd && rewardedAd->IsLoaded()) {
    Log::Info("Admob Video");
    rewardedAd->Show();
    return;
  }

  Log::Info("request ads");
  // Repeats the whole setup, because the handlers belong to the ad object and a new ad starts
  // without them.
  Start();
}

const MethodTable& AdmobvideoReward::Methods() const {
  static const MethodTable t = MethodTable().Add("ShowAdmobVideo", &AdmobvideoReward::ShowAdmobVideo);
  return t;
}
