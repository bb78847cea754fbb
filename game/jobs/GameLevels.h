#pragma once
#include <vector>

#include "game/jobs/Missions.h"

// One city's jobs, in board order; the city is the record's place in the job table.
struct GameLevels {
  float _cityNo = 0.0f;
  std::vector<Missions> _missions;
};
