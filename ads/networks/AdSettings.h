#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The ad networks' ids and test flags, read from one settings file of the assets. The wrappers
// take their defaults from here; none of these values is ever written to the log.
struct AdSettings {
  static constexpr const char* kAsset = "ads.json";

  std::string admobAppId;
  std::string admobBannerUnit;
  std::string admobInterstitialUnit;
  std::string admobRetryInterstitialUnit;
  std::string admobRewardedUnit;

  std::string audienceInterstitialPlacement;
  std::string audienceRewardedPlacement;
  std::string audienceBannerPlacement;
  std::string audienceTestDeviceHash;

  std::string thirdGameId;
  std::string thirdInterstitialPlacement;
  std::string thirdRewardedPlacement;
  bool thirdTestMode = true;

  // Read once for each assets folder; a missing or broken file throws AssetError naming the file
  // and the fault.
  static const AdSettings& Get();
  static AdSettings Parse(const nlohmann::json& document, const std::string& file);
};
