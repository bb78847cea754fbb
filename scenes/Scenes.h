#pragma once
#include <vector>

#include "platform/engine/SceneManager.h"

// The build table: 0 "garage", 1 "PlayOne", 2 "Home".
std::vector<SceneEntry> CitydriveScenes();
