/*
 * Checks the ad settings from both sides: the shipped asset must load with the expected test
 * values, and damaged copies of it must be refused with an exact message that names the file and
 * the value.
 */
#include <gtest/gtest.h>

#include "ads/networks/AdSettings.h"
#include "platform/device/Assets.h"

namespace {

using nlohmann::json;

TEST(AdSettingsFile, TheShippedFileHoldsTheNetworksTestValues) {
  const AdSettings& s = AdSettings::Get();
  EXPECT_EQ(s.thirdInterstitialPlacement, "video");
  EXPECT_EQ(s.thirdRewardedPlacement, "rewardedVideo");
  EXPECT_TRUE(s.thirdTestMode);
  EXPECT_TRUE(s.admobBannerUnit.starts_with("ca-app-pub-"));
  EXPECT_FALSE(s.audienceTestDeviceHash.empty());
}

TEST(AdSettingsFile, AFaultNamesTheFileAndTheValue) {
  json good = Assets::LoadJson(AdSettings::kAsset);
  struct Row {
    std::function<void(json&)> breakIt;
    std::string fault;
  };
  // The last row swaps the whole document for an array, which is reported as a missing "admob"
  // section.
  const Row rows[] = {
      {[](json& d) { d.erase("third"); }, "x.json: \"third\" is missing or not an object"},
      {[](json& d) { d["admob"]["bannerUnit"] = 5; }, "x.json: \"admob.bannerUnit\" is missing or not a non-empty text"},
      {[](json& d) { d["audience"]["testDeviceHash"] = ""; }, "x.json: \"audience.testDeviceHash\" is missing or not a non-empty text"},
      {[](json& d) { d["third"]["testMode"] = "yes"; }, "x.json: \"third.testMode\" is missing or not true or false"},
      {[](json& d) { d = json::array(); }, "x.json: \"admob\" is missing or not an object"},
  };
  for (const Row& row : rows) {
    // Each row damages its own copy, so a message comes from one fault alone.
    json broken = good;
    row.breakIt(broken);
    try {
      AdSettings::Parse(broken, "x.json");
      // Reached only if Parse accepts the damaged copy, which would otherwise pass unnoticed.
      ADD_FAILURE() << row.fault;
    } catch (const AssetError& e) {
      EXPECT_EQ(std::string(e.what()), row.fault);
    }
  }
}

}  // namespace
