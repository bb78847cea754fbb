#pragma once
#include <vector>

#include "game/jobs/GameLevels.h"

// The shared job table: four cities of five jobs each.
class JobTable {
public:
  // `drops` holds the 20 drop places in key order ("Drop_11" .. "Drop_45") where the scene has
  // them; without them the jobs carry no drop place.
  static std::vector<GameLevels> Build(const std::vector<Ref<Transform>>& drops = {});
  // Job j of city c unlocks with this key.
  static int KeyOf(int city, int job) { return 10 * (city + 1) + (job + 1); }
};
