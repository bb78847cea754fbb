#pragma once
#include <memory>
#include <string>

#include "platform/services/AdNetworks.h"

// The AdMob SDK's stand-in: initialisation, interstitials, rewarded ads and banner views with
// their events. Ads are made with std::make_shared; results come on the main thread a set number
// of frames later (AdNetworks::Setup(AdNetwork::AdMob)). A destroyed ad is inert.
namespace admob {

struct AdRequest {
  class Builder {
  public:
    AdRequest Build() const { return {}; }
  };
};

struct AdSize {
  int width;
  int height;
  static const AdSize Banner;      // 320 x 50
  static const AdSize FullBanner;  // 468 x 60
};

enum class AdPosition { Top, Bottom };

struct Reward {
  std::string Type;
  double Amount = 0.0;
};

class MobileAds {
public:
  static void Initialize(const std::string& appId);
};

class InterstitialAd : public adnet::AdObject {
public:
  explicit InterstitialAd(std::string adUnitId);

  adnet::AdEvent<> OnAdLoaded;
  adnet::AdEvent<const std::string&> OnAdFailedToLoad;  // the error message
  adnet::AdEvent<> OnAdOpening;
  adnet::AdEvent<> OnAdClosed;
  adnet::AdEvent<> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();

private:
  std::string unit_;
  bool loaded_ = false;
  bool shown_ = false;
};

class RewardedAd : public adnet::AdObject {
public:
  explicit RewardedAd(std::string adUnitId);

  adnet::AdEvent<> OnAdLoaded;
  adnet::AdEvent<const std::string&> OnAdFailedToLoad;
  adnet::AdEvent<> OnAdOpening;
  adnet::AdEvent<const std::string&> OnAdFailedToShow;
  adnet::AdEvent<const Reward&> OnUserEarnedReward;
  adnet::AdEvent<> OnAdClosed;

  void LoadAd(const AdRequest& request);
  bool IsLoaded() const;
  void Show();
  void Destroy();

  // What a watched ad reports as earned.
  static inline Reward reward{"coins", 10.0};

private:
  std::string unit_;
  bool loaded_ = false;
  bool shown_ = false;
};

// A banner appears at its position as soon as it has loaded.
class BannerView : public adnet::AdObject {
public:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);

  adnet::AdEvent<> OnAdLoaded;
  adnet::AdEvent<const std::string&> OnAdFailedToLoad;

  void LoadAd(const AdRequest& request);
  void Destroy();

  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool onScreen() const { return shown_ && !disposed(); }

private:
  std::string unit_;
  AdSize size_;
  AdPosition position_;
  bool shown_ = false;
};

}  // namespace admob
