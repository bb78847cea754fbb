/*
 * Turns a JSON document into a checked map from achievement name to id. Load passes the asset's
 * full path to Parse so that a fault names the file. Parse throws at the first fault, so a
 * returned map is complete.
 */
#include "scenes/AchievementTable.h"

#include <algorithm>
#include <filesystem>

#include "game/jobs/Achievements.h"
#include "platform/device/Assets.h"

AchievementTable::Ids AchievementTable::Load(const std::string& asset) {
  const nlohmann::json document = Assets::LoadJson(asset);
  return Parse(document, (std::filesystem::path(Assets::Directory()) / asset).string());
}

AchievementTable::Ids AchievementTable::Parse(const nlohmann::json& document, const std::string& file) {
  auto fail = [&](const std::string& fault) { throw AssetError(file + ": " + fault); };
  if (!document.is_object()) fail(std::string("the table must be an object, not ") + document.type_name());

  Ids ids;
  for (const auto& [name, value] : document.items()) {
    const auto& names = Achievements::kNames;
    if (std::find(names.begin(), names.end(), name) == names.end()) fail("\"" + name + "\" is not an achievement name");
    if (!value.is_string()) fail("\"" + name + "\" must be a text, not " + value.type_name());
    const std::string id = value.get<std::string>();
    if (id.empty()) fail("\"" + name + "\" has an empty id");
    // The map keeps names unique but not ids, so each new id is compared with those already
    // accepted.
    for (const auto& [other, taken] : ids)
      if (taken == id) fail("\"" + name + "\" and \"" + other + "\" have the same id \"" + id + "\"");
    ids.emplace(name, id);
  }
  // The loop above rejects unknown names but cannot notice absent ones; an empty object gets this
  // far.
  for (std::string_view name : Achievements::kNames)
    if (!ids.contains(name)) fail("missing \"" + std::string(name) + "\"");
  return ids;
}
