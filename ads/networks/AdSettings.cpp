/*
 * Turns the ads JSON document into one checked settings object and keeps it for each assets
 * folder. Get looks the folder up in its cache and, on a miss, loads the document and hands it to
 * Parse, which reads every entry through small checking helpers. A helper throws AssetError at the
 * first missing or wrongly typed entry, so a caller gets a complete object or an exception, never
 * a half-filled one.
 */
#include "ads/networks/AdSettings.h"

#include <filesystem>
#include <map>

#include "platform/device/Assets.h"

namespace {

using nlohmann::json;

// Returns a reference into the document, not a copy, so the document must outlive the result.
const json& Section(const json& document, const char* name, const std::string& file) {
  if (!document.is_object() || !document.contains(name) || !document.at(name).is_object())
    throw AssetError(file + ": \"" + name + "\" is missing or not an object");
  return document.at(name);
}

// section_name serves only the error text: an empty appId is reported as "admob.appId" after the
// file name.
std::string Text(const json& section, const char* section_name, const char* key, const std::string& file) {
  if (!section.contains(key) || !section.at(key).is_string() || section.at(key).get<std::string>().empty())
    throw AssetError(file + ": \"" + section_name + "." + key + "\" is missing or not a non-empty text");
  return section.at(key).get<std::string>();
}

bool Flag(const json& section, const char* section_name, const char* key, const std::string& file) {
  if (!section.contains(key) || !section.at(key).is_boolean())
    throw AssetError(file + ": \"" + section_name + "." + key + "\" is missing or not true or false");
  return section.at(key).get<bool>();
}

}  // namespace

AdSettings AdSettings::Parse(const json& document, const std::string& file) {
  AdSettings s;
  const json& admob = Section(document, "admob", file);
  s.admobAppId = Text(admob, "admob", "appId", file);
  s.admobBannerUnit = Text(admob, "admob", "bannerUnit", file);
  s.admobInterstitialUnit = Text(admob, "admob", "interstitialUnit", file);
  s.admobRetryInterstitialUnit = Text(admob, "admob", "retryInterstitialUnit", file);
  s.admobRewardedUnit = Text(admob, "admob", "rewardedUnit", file);

  const json& audience = Section(document, "audience", file);
  s.audienceInterstitialPlacement = Text(audience, "audience", "interstitialPlacement", file);
  s.audienceRewardedPlacement = Text(audience, "audience", "rewardedPlacement", file);
  s.audienceBannerPlacement = Text(audience, "audience", "bannerPlacement", file);
  s.audienceTestDeviceHash = Text(audience, "audience", "testDeviceHash", file);

  const json& third = Section(document, "third", file);
  s.thirdGameId = Text(third, "third", "gameId", file);
  s.thirdInterstitialPlacement = Text(third, "third", "interstitialPlacement", file);
  s.thirdRewardedPlacement = Text(third, "third", "rewardedPlacement", file);
  s.thirdTestMode = Flag(third, "third", "testMode", file);
  return s;
}

const AdSettings& AdSettings::Get() {
  // Only a file that read well is kept, so a fixed file is read again.
  static std::map<std::string, AdSettings> loaded;
  const std::string dir = Assets::Directory();
  if (auto it = loaded.find(dir); it != loaded.end()) return it->second;
  const std::string file = std::filesystem::path(dir).append(kAsset).string();
  // Parse finishes before emplace stores anything, so a throw leaves no entry behind. Map entries
  // do not move, so the returned reference stays valid when other folders are added.
  return loaded.emplace(dir, Parse(Assets::LoadJson(kAsset), file)).first->second;
}
