/*
 * Turns the JSON job table into game records and checks it on the way. Build loads the asset and
 * hands it to Parse, which walks the cities and their jobs in order and lets ReadJob fill and
 * check one record at a time. A Place travels with each step and knows the current file, city and
 * job, so its typed readers can name the spot when they throw. The first fault ends the reading.
 * Drop places are made in a second pass, after the whole table has been accepted.
 */
#include "scenes/JobTable.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "game/core/PlayManager.h"
#include "platform/device/Assets.h"
#include "platform/engine/GameObject.h"

namespace {

using nlohmann::json;

// Where in the file a fault is, for the error: the file, then the city and job when known.
struct Place {
  // Held by reference, so a Place must not outlive the file name it was made with.
  const std::string& file;
  std::string record;

  // Gives for example "jobs.json: city 2 (name) job 3: fault"; with an empty record the middle
  // part is left out.
  [[noreturn]] void Fail(const std::string& fault) const {
    throw AssetError(file + ": " + (record.empty() ? "" : record + ": ") + fault);
  }

  // Returns a reference into the document, so nothing is copied and the document has to stay alive
  // while it is used.
  const json& Field(const json& object, const char* name) const {
    const auto it = object.find(name);
    if (it == object.end()) Fail("missing field \"" + std::string(name) + "\"");
    return *it;
  }

  [[noreturn]] void WrongType(const char* name, const char* wanted, const json& value) const {
    Fail("field \"" + std::string(name) + "\" must be " + wanted + ", not " + value.type_name());
  }

  float Number(const json& object, const char* name) const {
    const json& v = Field(object, name);
    if (!v.is_number()) WrongType(name, "a number", v);
    return InRange(v, name);
  }

  // Figures of the map and the game stay far inside a float's range.
  float InRange(const json& number, const char* name) const {
    // Checked as a double before narrowing, so the cast to float cannot overflow. Exactly 1e9
    // still passes.
    const double d = number.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Fail("field \"" + std::string(name) + "\" is out of range");
    return static_cast<float>(d);
  }

  int Whole(const json& object, const char* name) const {
    const json& v = Field(object, name);
    // Digits beyond 64 bits read as a double: that is a whole number too large, not a wrong type.
    if (v.is_number_float() && std::fabs(v.get<double>()) >= 0x1p63) Fail("field \"" + std::string(name) + "\" is too large");
    // A number written with a fraction is stored as a float, so 5.0 is refused where 5 is
    // accepted.
    if (!v.is_number_integer()) WrongType(name, "a whole number", v);
    const long long n = v.get<long long>();
    if (n < -1000000 || n > 1000000) Fail("field \"" + std::string(name) + "\" is out of range");
    return static_cast<int>(n);
  }

  std::string Text(const json& object, const char* name) const {
    const json& v = Field(object, name);
    if (!v.is_string()) WrongType(name, "a text", v);
    return v.get<std::string>();
  }

  glm::vec3 Position(const json& object, const char* name) const {
    const json& v = Field(object, name);
    // The size and the element types are checked before the three elements are read by index.
    if (!v.is_array() || v.size() != 3 || !std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); }))
      WrongType(name, "a position [x, y, z]", v);
    return {InRange(v[0], name), InRange(v[1], name), InRange(v[2], name)};
  }

  // The count must match exactly, since the callers then index the list up to that count without
  // further checks.
  const json& List(const json& object, const char* name, std::size_t count, const char* what) const {
    const json& v = Field(object, name);
    if (!v.is_array()) WrongType(name, "a list", v);
    if (v.size() != count)
      Fail("\"" + std::string(name) + "\" has " + std::to_string(v.size()) + " " + what + ", not " +
           std::to_string(count));
    return v;
  }
};

bool IsCity(const std::string& name) {
  const auto& cities = PlayManager::GameCityName;
  return std::find(cities.begin(), cities.end(), name) != cities.end();
}

// Reads all the fields first and compares them afterwards, so a missing field is reported before a
// broken rule. The drop position goes out through `drop`, because the object that _dropPoint
// refers to does not exist yet. The city index c must be valid for GameCityName.
Missions ReadJob(const json& entry, const Place& at, int c, int j, glm::vec3& drop) {
  if (!entry.is_object()) at.Fail(std::string("must be an object, not ") + entry.type_name());
  const std::string& city = PlayManager::GameCityName[static_cast<std::size_t>(c)];

  Missions job;
  job._timers = at.Number(entry, "_timers");
  job._trailerIndex = at.Whole(entry, "_trailerIndex");
  job._keyIndex = at.Whole(entry, "_keyIndex");
  job._expPoints = at.Number(entry, "_expPoints");
  job._cashPoints = at.Number(entry, "_cashPoints");
  // Taken from the job's place in the table, not from a field of the job.
  job._cityNo = c;
  job._shipMentTitle = at.Text(entry, "_shipMentTitle");
  job._destination = at.Text(entry, "_destination");
  job._product = at.Text(entry, "_product");
  job._time = at.Text(entry, "_time");
  job._distance = at.Text(entry, "_distance");
  job.CouriorCompany = at.Text(entry, "CouriorCompany");
  job.CityName = at.Text(entry, "CityName");
  job.CouriorType = at.Text(entry, "CouriorType");
  job.CouriorCity = at.Text(entry, "CouriorCity");
  job.ShowDistance = at.Text(entry, "ShowDistance");
  job.ShowTime = at.Text(entry, "ShowTime");
  drop = at.Position(entry, "_dropPoint");

  // What the game relies on: the unlock numbering, the cities, sensible figures.
  if (job._keyIndex != JobTable::KeyOf(c, j))
    at.Fail("\"_keyIndex\" is " + std::to_string(job._keyIndex) + ", not " + std::to_string(JobTable::KeyOf(c, j)));
  if (job.CityName != city) at.Fail("\"CityName\" is \"" + job.CityName + "\", not \"" + city + "\"");
  if (!IsCity(job.CouriorCity)) at.Fail("\"CouriorCity\" \"" + job.CouriorCity + "\" is not one of the four cities");
  if (job.CouriorCity == city) at.Fail("\"CouriorCity\" must be another city than \"" + city + "\"");
  if (!(job._timers > 0.0f)) at.Fail("\"_timers\" must be above 0");
  // Zero is allowed here, unlike for the timer above.
  if (job._cashPoints < 0.0f || job._expPoints < 0.0f) at.Fail("\"_cashPoints\" and \"_expPoints\" must not be below 0");
  if (job._trailerIndex < 0) at.Fail("\"_trailerIndex\" must not be below 0");
  return job;
}

}  // namespace

// The joined path serves only to name the file in errors; loading uses the asset name.
std::vector<GameLevels> JobTable::Build(GameObject* dropPlaces, const std::string& asset) {
  const json document = Assets::LoadJson(asset);
  return Parse(document, (std::filesystem::path(Assets::Directory()) / asset).string(), dropPlaces);
}

std::vector<GameLevels> JobTable::Parse(const json& document, const std::string& file, GameObject* dropPlaces) {
  const Place top{file, ""};
  if (!document.is_object()) top.Fail(std::string("the table must be an object, not ") + document.type_name());
  const json& cities = top.List(document, "_gmMissionsLevels", kCities, "cities");

  // Read everything before making a drop place, so a bad table leaves nothing behind.
  std::vector<GameLevels> table;
  // One flat list in reading order: city 2 job 3 is element 2 * 5 + 3 = 13.
  std::vector<glm::vec3> drops;
  for (int c = 0; c < kCities; ++c) {
    const json& entry = cities[static_cast<std::size_t>(c)];
    const Place city{file, "city " + std::to_string(c) + " (" + PlayManager::GameCityName[static_cast<std::size_t>(c)] + ")"};
    if (!entry.is_object()) city.Fail(std::string("must be an object, not ") + entry.type_name());
    // The number must match the entry's position, so swapped cities are refused.
    if (city.Whole(entry, "_cityNo") != c) city.Fail("\"_cityNo\" must be " + std::to_string(c));
    const json& missions = city.List(entry, "_missions", kJobsPerCity, "jobs");

    GameLevels level;
    level._cityNo = static_cast<float>(c);
    for (int j = 0; j < kJobsPerCity; ++j) {
      const Place job{file, city.record + " job " + std::to_string(j)};
      glm::vec3 drop{0.0f};
      level._missions.push_back(ReadJob(missions[static_cast<std::size_t>(j)], job, c, j, drop));
      drops.push_back(drop);
    }
    table.push_back(std::move(level));
  }

  // Without a parent the positions have still been checked, but no objects are made and _dropPoint
  // is left unset here.
  if (dropPlaces) {
    std::size_t k = 0;
    for (GameLevels& level : table)
      for (Missions& job : level._missions) {
        // The key makes the name unique: city 2 job 3 has key 10 * 3 + 4 = 34 and gets "Drop_34".
        GameObject* place = GameObject::Create("Drop_" + std::to_string(job._keyIndex), dropPlaces->transform());
        // k advances once per job, so these loops must visit the jobs in the same order as the
        // reading loops above.
        place->transform()->SetPosition(drops[k++]);
        job._dropPoint = place->transform();
      }
  }
  return table;
}
