#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/jobs/GameLevels.h"

class GameObject;

// The shared job table, four cities of five jobs each, read from the asset "jobs.json".
//
// The file holds `_gmMissionsLevels`: one entry per city in city order, each with `_cityNo` and
// its five `_missions` in board order. A job carries every field of the job record under the
// record's own name; `_dropPoint` is the drop position [x, y, z] on the driving map. A table that
// does not fit (bad JSON, a missing field, a wrong type, a wrong count, a city out of place, a key
// off the numbering) throws AssetError naming the file and the fault.
class JobTable {
public:
  static constexpr const char* kAsset = "jobs.json";
  static constexpr int kCities = 4;
  static constexpr int kJobsPerCity = 5;

  // Reads the table. With `dropPlaces`, each job also gets its drop place: an object
  // "Drop_<key>" under `dropPlaces` at the job's drop position.
  static std::vector<GameLevels> Build(GameObject* dropPlaces = nullptr, const std::string& asset = kAsset);
  // The same from a document already read; `file` names it in errors.
  static std::vector<GameLevels> Parse(const nlohmann::json& document, const std::string& file,
                                       GameObject* dropPlaces = nullptr);

  // Job j of city c unlocks with this key.
  static int KeyOf(int city, int job) { return 10 * (city + 1) + (job + 1); }
};
