/*
 * Attaches log lines to the events of an AdMob interstitial. Each handler goes through WhileAlive,
 * so it falls silent once the wrapper is gone or being destroyed. Handlers are added, not
 * replaced, so call this once for each new ad, before LoadAd.
 */
#pragma once
#include <string>

#include "ads/networks/AdCallbacks.h"
#include "platform/engine/Log.h"
#include "platform/services/AdMob.h"

// The five log-only handlers both AdMob interstitial wrappers register, in their order.
template <class T>
void RegisterInterstitialLogs(T* wrapper, admob::InterstitialAd& ad) {
  ad.OnAdLoaded += WhileAlive(wrapper, [](T&) { Log::Info("HandleAdLoaded event received"); });
  ad.OnAdFailedToLoad += WhileAlive(wrapper, [](T&, const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  });
  ad.OnAdOpening += WhileAlive(wrapper, [](T&) { Log::Info("HandleAdOpened event received"); });
  ad.OnAdClosed += WhileAlive(wrapper, [](T&) { Log::Info("HandleAdClosed event received"); });
  ad.OnAdLeavingApplication += WhileAlive(wrapper, [](T&) { Log::Info("HandleAdLeavingApplication event received"); });
}
