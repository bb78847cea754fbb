#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>

// The achievement ids, read from the asset "achievements.json": one object that gives each of the
// ten names of Achievements::kNames its id, a text that is not empty, every id a different one.
// Anything else (bad JSON, a name missing or unknown, a wrong type, an id used twice) throws
// AssetError naming the file and the fault.
class AchievementTable {
public:
  static constexpr const char* kAsset = "achievements.json";

  using Ids = std::map<std::string, std::string, std::less<>>;
  static Ids Load(const std::string& asset = kAsset);
  static Ids Parse(const nlohmann::json& document, const std::string& file);
};
