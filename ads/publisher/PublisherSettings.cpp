/*
 * Reads the publisher's values from a JSON asset, checks them field by field and keeps one copy
 * for the process, while the API key takes its own path and is looked up afresh on each call.
 * Current() loads on first use unless Use() has put a value in before; both work on the one
 * optional behind Held(). Load() only builds and returns a value, so a failed check leaves the
 * held settings as they were.
 */
#include "ads/publisher/PublisherSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/device/Assets.h"

namespace {

constexpr const char* kFile = "publisher.json";

std::optional<PublisherSettings>& Held() {
  static std::optional<PublisherSettings> held;
  return held;
}

std::string Text(const nlohmann::json& doc, const char* key) {
  if (!doc.contains(key) || !doc[key].is_string())
    throw AssetError(std::string(kFile) + ": \"" + key + "\" must be a text");
  return doc[key].get<std::string>();
}

// The ranges are plain ASCII, so the answer does not change with the locale. Empty text fails,
// which also rejects an empty host or id.
bool AllOf(std::string_view text, std::string_view allowed) {
  if (text.empty()) return false;
  for (const char c : text) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && allowed.find(c) == std::string_view::npos) return false;
  }
  return true;
}

}  // namespace

PublisherSettings PublisherSettings::Load() {
  const nlohmann::json doc = Assets::LoadJson(kFile);
  if (!doc.is_object()) throw AssetError(std::string(kFile) + ": must hold an object");
  PublisherSettings s;
  s.storeHost = Text(doc, "storeHost");
  s.developerId = Text(doc, "developerId");
  s.userDataEndpoint = Text(doc, "userDataEndpoint");
  if (!doc.contains("insecureEndpoint") || !doc["insecureEndpoint"].is_boolean())
    throw AssetError(std::string(kFile) + ": \"insecureEndpoint\" must be true or false");
  s.insecureEndpoint = doc["insecureEndpoint"].get<bool>();
  // The host and the id go into store addresses as they stand, so they must not be able to
  // change anything but their own part.
  if (!AllOf(s.storeHost, ".-")) throw AssetError(std::string(kFile) + ": \"storeHost\" is not a host name");
  // Percent and plus are allowed because the id is already in query form: "My+Games%21" passes,
  // while "a&b" or "a b" throws.
  if (!AllOf(s.developerId, "+-._~%"))
    throw AssetError(std::string(kFile) + ": \"developerId\" is not a query value");
  return s;
}

const PublisherSettings& PublisherSettings::Current() {
  // If Load() throws, nothing is held and the next call reads the file again.
  if (!Held()) Held() = Load();
  return *Held();
}

void PublisherSettings::Use(PublisherSettings settings) { Held() = std::move(settings); }

bool PublisherSettings::IsApiKey(std::string_view text) {
  if (text.size() != 32) return false;
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string PublisherSettings::KeyFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config) return std::string(config) + "/citydrive/publisher.json";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/citydrive/publisher.json";
}

std::optional<std::string> PublisherSettings::ApiKey() {
  if (const char* env = std::getenv("CITYDRIVE_PUBLISHER_API_KEY"); env && *env) {
    // A variable that is set but malformed ends the search with no key, and the file is not tried;
    // an empty one counts as unset.
    if (IsApiKey(env)) return std::string(env);
    return std::nullopt;
  }
  // Any fault of the file means no key; its text never reaches a message, since it holds the key.
  try {
    const nlohmann::json doc = nlohmann::json::parse(Assets::ReadFile(KeyFilePath(), 64 * 1024));
    if (doc.is_object() && doc.contains("apiKey") && doc["apiKey"].is_string()) {
      std::string key = doc["apiKey"].get<std::string>();
      if (IsApiKey(key)) return key;
    }
  } catch (const std::exception&) {
  }
  return std::nullopt;
}
