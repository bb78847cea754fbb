#include "scenes/JobTable.h"

#include <array>
#include <string>

#include "game/core/PlayManager.h"

namespace {

// What a job of a given board row is like, the same in every city.
struct JobKind {
  int destinationStep;  // the destination city is (c + step) mod 4
  float seconds;
  float cash;
  float xp;
  int trailer;
  const char* distance;
  const char* time;
  const char* showTime;
  const char* type;
  const char* product;
  const char* route;  // title part after the city
  const char* place;  // destination part after the city
};

constexpr std::array<JobKind, 5> kKinds{{
    {0, 120, 300, 40, 0, "4 km", "2:00", "2 min", "City Bus", "Local passengers", "Old Town Loop", "Old Town"},
    {0, 180, 400, 60, 0, "6 km", "3:00", "3 min", "City Bus", "Local passengers", "Riverside Line", "Riverside"},
    {1, 300, 600, 90, 1, "12 km", "5:00", "5 min", "Intercity Coach", "Intercity passengers", "Express", "Central"},
    {3, 300, 700, 110, 1, "12 km", "5:00", "5 min", "Intercity Coach", "Intercity passengers", "Express", "Central"},
    {2, 420, 1000, 150, 1, "17 km", "7:00", "7 min", "Intercity Coach", "Long-distance passengers", "Intercity",
     "Central"},
}};

}  // namespace

std::vector<GameLevels> JobTable::Build(const std::vector<Ref<Transform>>& drops) {
  std::vector<GameLevels> table;
  for (int c = 0; c < 4; ++c) {
    GameLevels city;
    city._cityNo = static_cast<float>(c);
    const std::string& from = PlayManager::GameCityName[static_cast<std::size_t>(c)];
    for (int j = 0; j < 5; ++j) {
      const JobKind& kind = kKinds[static_cast<std::size_t>(j)];
      const std::string& to = PlayManager::GameCityName[static_cast<std::size_t>((c + kind.destinationStep) % 4)];
      const bool local = kind.destinationStep == 0;
      Missions job;
      if (const auto slot = static_cast<std::size_t>(5 * c + j); slot < drops.size()) job._dropPoint = drops[slot];
      job._timers = kind.seconds;
      job._trailerIndex = kind.trailer;
      job._keyIndex = KeyOf(c, j);
      job._expPoints = kind.xp;
      job._cashPoints = kind.cash;
      job._cityNo = c;
      job._shipMentTitle = local ? from + " " + kind.route : from + " - " + to + " " + kind.route;
      job._destination = local ? from + " " + kind.place : to + " " + kind.place;
      job._product = kind.product;
      job._time = kind.time;
      job._distance = kind.distance;
      job.CouriorCompany = from + " Transit";
      job.CityName = from;
      job.CouriorType = kind.type;
      job.CouriorCity = to;
      job.ShowDistance = kind.distance;
      job.ShowTime = kind.showTime;
      city._missions.push_back(std::move(job));
    }
    table.push_back(std::move(city));
  }
  return table;
}
