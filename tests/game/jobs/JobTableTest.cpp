/*
 * Checks the job table against its JSON asset: one test reads known values of the first job, the
 * others damage a copy of the real file and look at the AssetError that comes out. The fixture
 * points Assets at a temporary folder, so a case takes the parsed original, changes it, writes it
 * back and reads the message through ErrorOf. The last test sends the same kind of fault through a
 * scene load, where the error leaves the frame instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdlib.h>

#include "TestWorld.h"
#include "platform/device/Assets.h"
#include "scenes/JobTable.h"
#include "scenes/Scenes.h"

namespace {

using nlohmann::json;

TEST(JobTableData, TheFirstJobOfBudapestAllowsFourMinutesAndPaysAThousand) {
  const std::vector<GameLevels> table = JobTable::Build();
  // An assertion rather than an expectation, because table[0] below would be out of bounds on an
  // empty table.
  ASSERT_EQ(table.size(), 4u);
  const Missions& first = table[0]._missions.at(0);
  EXPECT_EQ(first._timers, 240.0f);
  EXPECT_EQ(first._cashPoints, 1000.0f);
  EXPECT_EQ(first._keyIndex, 11);
  EXPECT_EQ(first.CityName, "Budapest");
  EXPECT_EQ(first._dropPoint.get(), nullptr);  // no drop places outside the driving map
}

// A copy of the real table in a folder of its own, changed by each case.
class BrokenTable : public TestWorld {
protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The real table has to be read before SetDirectory moves the assets to the new folder, which
    // holds no table yet.
    original = Assets::LoadJson(JobTable::kAsset);
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-jobs-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so it needs the writable buffer, and the folder's
    // name is known only after the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Assets::SetDirectory(dir.string());
  }
  void TearDown() override {
    TestWorld::TearDown();
    Assets::SetDirectory("");
    std::filesystem::remove_all(dir);
  }
  // The temporary stream closes at the end of the statement, so the whole text is in the file
  // before Build reads it.
  void Write(const std::string& text) { std::ofstream(dir / JobTable::kAsset) << text; }
  std::string File() const { return (dir / JobTable::kAsset).string(); }

  // The error a table gets, or "" when it loads.
  std::string ErrorOf() {
    // Only AssetError becomes a string; an exception of another type passes through and fails the
    // test.
    try {
      JobTable::Build();
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }

  json original;
  std::filesystem::path dir;
};

struct Breakage {
  const char* what;
  std::function<void(json&)> change;
  const char* fault;  // part of the error after the file's name
};

// Returns a reference into the table, so a case edits the JSON itself. The non-const operator[]
// adds a missing key or index instead of refusing it, so the numbers must stay within 4 cities and
// 5 jobs.
json& Job(json& t, int c, int j) { return t["_gmMissionsLevels"][c]["_missions"][j]; }

TEST_F(BrokenTable, EachFaultIsAnErrorNamingTheFileAndWhatIsWrong) {
  // Messages name a city by its position, not by its entry: with the first two swapped,
  // Frankfurt's entry stands at 0 and is still reported as "city 0 (Budapest)". Expected keys
  // follow (city + 1) * 10 + (job + 1), so city 0 job 2 must hold 13 and 31 is refused.
  const Breakage cases[] = {
      {"missing field", [](json& t) { Job(t, 1, 2).erase("_timers"); },
       "city 1 (Frankfurt) job 2: missing field \"_timers\""},
      {"text for a number", [](json& t) { Job(t, 0, 0)["_cashPoints"] = "1000"; },
       "city 0 (Budapest) job 0: field \"_cashPoints\" must be a number, not string"},
      {"fraction for a key", [](json& t) { Job(t, 0, 1)["_keyIndex"] = 12.5; }, "\"_keyIndex\" must be a whole number"},
      {"short position", [](json& t) { Job(t, 3, 4)["_dropPoint"] = json::array({1, 2}); },
       "city 3 (Vienna) job 4: field \"_dropPoint\" must be a position [x, y, z], not array"},
      {"three cities", [](json& t) { t["_gmMissionsLevels"].erase(3); }, "\"_gmMissionsLevels\" has 3 cities, not 4"},
      {"four jobs", [](json& t) { t["_gmMissionsLevels"][2]["_missions"].erase(4); },
       "city 2 (Warsaw): \"_missions\" has 4 jobs, not 5"},
      {"no city list", [](json& t) { t.erase("_gmMissionsLevels"); }, "missing field \"_gmMissionsLevels\""},
      {"cities swapped", [](json& t) { std::swap(t["_gmMissionsLevels"][0], t["_gmMissionsLevels"][1]); },
       "city 0 (Budapest): \"_cityNo\" must be 0"},
      {"unknown city", [](json& t) { Job(t, 2, 0)["CouriorCity"] = "Paris"; },
       "\"CouriorCity\" \"Paris\" is not one of the four cities"},
      {"job of another city", [](json& t) { Job(t, 1, 0)["CityName"] = "Vienna"; },
       "\"CityName\" is \"Vienna\", not \"Frankfurt\""},
      {"drop in its own city", [](json& t) { Job(t, 0, 3)["CouriorCity"] = "Budapest"; },
       "\"CouriorCity\" must be another city than \"Budapest\""},
      {"key off the numbering", [](json& t) { Job(t, 0, 2)["_keyIndex"] = 31; }, "\"_keyIndex\" is 31, not 13"},
      {"no time", [](json& t) { Job(t, 0, 0)["_timers"] = 0; }, "\"_timers\" must be above 0"},
      {"a job that is no object", [](json& t) { Job(t, 0, 0) = 7; }, "city 0 (Budapest) job 0: must be an object"},
  };
  for (const Breakage& c : cases) {
    // A fresh copy for each case, so that one fault can't hide or cause the next.
    json table = original;
    c.change(table);
    Write(table.dump());
    const std::string error = ErrorOf();
    // rfind with position 0 can match only at the start, so this demands that the message begins
    // with the file's path.
    EXPECT_EQ(error.rfind(File() + ": ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(BrokenTable, TextThatIsNoJsonOrNoFileIsAnError) {
  Write("{\"_gmMissionsLevels\": [");
  EXPECT_NE(ErrorOf().find(File() + ": "), std::string::npos);
  std::filesystem::remove(dir / JobTable::kAsset);
  EXPECT_NE(ErrorOf().find(File() + ": cannot be read"), std::string::npos);
}

TEST_F(BrokenTable, TheCopyAsItIsLoads) {
  // The control for the other cases: the parsed and dumped copy loads, so their errors come from
  // the change made and not from the copying.
  Write(original.dump());
  EXPECT_EQ(ErrorOf(), "");
}

// Loading a scene with a broken table stops the frame with the error, before the scene starts.
class BrokenTableAtSceneLoad : public BrokenTable {};

TEST_F(BrokenTableAtSceneLoad, TheSceneLoadStopsWithTheError) {
  json table = original;
  Job(table, 0, 0).erase("ShowTime");
  Write(table.dump());
  SceneManager::SetBuildTable(CitydriveScenes());
  // Stands outside the try block: the request itself must not throw, and the error is expected
  // from the frame that carries out the load.
  SceneManager::LoadScene("PlayOne");
  try {
    Frames(1);
    ADD_FAILURE() << "the scene loaded";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find(File() + ": city 0 (Budapest) job 0: missing field \"ShowTime\""),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
