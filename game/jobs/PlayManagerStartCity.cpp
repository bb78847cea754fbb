#include "game/core/PlayManager.h"

#include "game/core/PlayManagerSteps.h"
#include "platform/prefs/PlayerPrefs.h"

// Part of PlayManager: the start city chosen on the map.

using namespace pmsteps;

void PlayManager::CitySelected(int num) {
  if (GameObject* place = Entry(SpawnPoints, num)) SpawnPoint = place;
  PlayerPrefs::SetInt("SpawnPoint", num);
}
