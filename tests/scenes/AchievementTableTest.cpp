/*
 * Checks that the achievement table loads from its asset, and that parsing a table with one thing
 * spoiled fails with a message naming the file or the fault.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/device/Assets.h"
#include "scenes/AchievementTable.h"

namespace {

TEST(AchievementTable, TheAssetGivesEveryNameADifferentId) {
  const auto ids = AchievementTable::Load();
  EXPECT_EQ(ids.size(), 10u);
  EXPECT_TRUE(ids.contains("achievement_trainee"));
  EXPECT_TRUE(ids.contains("achievement_expert"));
}

// Builds a valid table from the loaded names with the ids "id0", "id1" and so on. They are all
// different, so an error can only come from the one change a case makes.
nlohmann::json Full() {
  nlohmann::json j = nlohmann::json::object();
  int i = 0;
  for (const auto& [name, id] : AchievementTable::Load()) j[name] = "id" + std::to_string(i++);
  return j;
}

TEST(AchievementTable, ABadTableNamesTheFileAndTheFault) {
  struct Case {
    std::function<void(nlohmann::json&)> spoil;
    // Searched for inside the message, so a case may give just a part of it, as the last one does.
    std::string fault;
  };
  const Case cases[] = {
      {[](nlohmann::json& j) { j = nlohmann::json::array(); }, "ids.json: the table must be an object, not array"},
      {[](nlohmann::json& j) { j.erase("achievement_kching"); }, "ids.json: missing \"achievement_kching\""},
      {[](nlohmann::json& j) { j["achievement_secured"] = "x"; }, "ids.json: \"achievement_secured\" is not an achievement name"},
      {[](nlohmann::json& j) { j["achievement_genius"] = 7; }, "ids.json: \"achievement_genius\" must be a text, not number"},
      {[](nlohmann::json& j) { j["achievement_genius"] = ""; }, "ids.json: \"achievement_genius\" has an empty id"},
      {[](nlohmann::json& j) { j["achievement_genius"] = j["achievement_expert"]; }, "have the same id"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that faults do not add up.
    nlohmann::json j = Full();
    c.spoil(j);
    try {
      AchievementTable::Parse(j, "ids.json");
      ADD_FAILURE() << "accepted: " << c.fault;
    } catch (const AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
