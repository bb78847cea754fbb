#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdNetworks.h"

class GameObject;

// The Audience Network SDK's stand-in: initialisation, test devices, interstitials, rewarded
// videos and banner views. An ad registered with a scene object gets its callbacks on the main
// thread while that object lives; a disposed ad is inert. Results come a set number of frames
// later (AdNetworks::Setup(AdNetwork::Audience)).
namespace audience {

class AudienceNetworkAds {
public:
  static void Initialize();
  static bool IsInitialized();
};

class AdSettings {
public:
  // The hash is kept for the tests to read; it is never logged.
  static void AddTestDevice(const std::string& deviceHash);
  static std::vector<std::string> TestDevices();
};

enum class AdSize { BANNER_HEIGHT_50, BANNER_HEIGHT_90, RECTANGLE_HEIGHT_250 };
enum class AdPosition { TOP, BOTTOM };

class InterstitialAd : public adnet::AdObject {
public:
  explicit InterstitialAd(std::string placementId);

  std::function<void()> InterstitialAdDidLoad;
  std::function<void(const std::string&)> InterstitialAdDidFailWithError;
  std::function<void()> InterstitialAdWillLogImpression;
  std::function<void()> InterstitialAdDidClick;
  std::function<void()> InterstitialAdDidClose;

  void Register(GameObject* gameObject);
  void LoadAd();
  bool IsValid() const;
  bool Show();
  void Dispose();

private:
  std::string placement_;
  bool loaded_ = false;
  bool shown_ = false;
};

class RewardedVideoAd : public adnet::AdObject {
public:
  explicit RewardedVideoAd(std::string placementId);

  std::function<void()> RewardedVideoAdDidLoad;
  std::function<void(const std::string&)> RewardedVideoAdDidFailWithError;
  std::function<void()> RewardedVideoAdWillLogImpression;
  std::function<void()> RewardedVideoAdDidClick;
  std::function<void()> RewardedVideoAdDidSucceed;  // the reward validated by the server
  std::function<void()> RewardedVideoAdDidFail;     // not validated
  std::function<void()> RewardedVideoAdDidClose;
  std::function<void()> RewardedVideoAdActivityDestroyed;

  void Register(GameObject* gameObject);
  void LoadAd();
  bool IsValid() const;
  bool Show();
  void Dispose();

  // The player leaves every rewarded video on the screen: their activities go without a close.
  static void LeaveShownVideos();

  // Whether the server validates the reward of a watched video.
  static inline bool serverValidates = true;

private:
  std::string placement_;
  bool loaded_ = false;
  bool shown_ = false;
  bool left_ = false;
};

class AdView : public adnet::AdObject {
public:
  AdView(std::string placementId, AdSize size);

  std::function<void()> AdViewDidLoad;
  std::function<void(const std::string&)> AdViewDidFailWithError;
  std::function<void()> AdViewWillLogImpression;
  std::function<void()> AdViewDidClick;

  void Register(GameObject* gameObject);
  void LoadAd();
  // Puts a loaded view on the screen; false when it has not loaded.
  bool Show(AdPosition position);
  void Dispose();

  bool onScreen() const { return shown_ && !disposed(); }
  AdPosition position() const { return position_; }

private:
  std::string placement_;
  AdSize size_;
  bool loaded_ = false;
  bool shown_ = false;
  AdPosition position_ = AdPosition::BOTTOM;
};

}  // namespace audience
