#pragma once
#include <optional>
#include <string>
#include <string_view>

// The publisher's settings: the store's host, the developer's id in query form, the device
// post's endpoint and whether that endpoint may be plain http (off). They come from the asset
// "publisher.json". The API key is no asset: it comes from the environment
// (CITYDRIVE_PUBLISHER_API_KEY) or from the user's own settings file, and is never logged,
// shown or stored.
struct PublisherSettings {
  std::string storeHost;
  std::string developerId;
  std::string userDataEndpoint;
  bool insecureEndpoint = false;

  // The store's developer page and details page, up to and including "id=".
  std::string DeveloperPagePrefix() const { return "https://" + storeHost + "/store/apps/developer?id="; }
  std::string DetailsPagePrefix() const { return "https://" + storeHost + "/store/apps/details?id="; }

  // Read once from the assets (an AssetError names the file and the fault); tests put their own.
  static const PublisherSettings& Current();
  static PublisherSettings Load();
  static void Use(PublisherSettings settings);

  // The key from the environment, else from "apiKey" of the settings file; nothing unless it is
  // exactly 32 lowercase hexadecimal digits.
  static std::optional<std::string> ApiKey();
  static bool IsApiKey(std::string_view text);
  // $XDG_CONFIG_HOME/citydrive/publisher.json, else ~/.config/citydrive/publisher.json.
  static std::string KeyFilePath();
};
