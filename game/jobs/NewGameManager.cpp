#include "game/jobs/NewGameManager.h"

#include "platform/prefs/PlayerPrefs.h"

namespace {
// The keys a first run starts from: no experience, the first vehicle of the second UI layer,
// and the first two jobs of every city unlocked.
constexpr const char* kFirstRunZero[] = {"crTruck", "xpPoints"};
constexpr const char* kFirstRunUnlocked[] = {"11", "21", "31", "41", "12", "22", "32", "42"};
}  // namespace

void NewGameManager::Awake() {
  instance = this;

  for (const char* key : kFirstRunZero)
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0);
  for (const char* key : kFirstRunUnlocked)
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 1);
}

Missions* NewGameManager::Job(int city, int mission) {
  if (!InRange(_gmMissionsLevels, city)) return nullptr;
  auto& missions = _gmMissionsLevels[static_cast<std::size_t>(city)]._missions;
  if (!InRange(missions, mission)) return nullptr;
  return &missions[static_cast<std::size_t>(mission)];
}

// Each job's drop place, where its drop point is made and what the distance is measured to. The
// pick-up places and the trailer colliders are scene data that no code reads.
void NewGameManager::VisitSceneRefs(SceneRefVisitor& v) const {
  for (std::size_t c = 0; c < _gmMissionsLevels.size(); ++c)
    for (std::size_t j = 0; j < _gmMissionsLevels[c]._missions.size(); ++j)
      v.NeedIn("PlayOne",
               "_gmMissionsLevels[" + std::to_string(c) + "]._missions[" + std::to_string(j) + "]._dropPoint",
               _gmMissionsLevels[c]._missions[j]._dropPoint, "the menus have no map; their table only fills texts");
}
