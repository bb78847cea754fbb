/*
 * Checks what a new NewGameManager writes to the preferences, which object the static instance
 * refers to, and how job look-ups treat their indexes. Make creates a manager in the test world;
 * values stored before that call stand for an earlier run.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "game/jobs/NewGameManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/JobTable.h"

namespace {

class NewGameManagerCreation : public TestWorld {
protected:
  NewGameManager* Make() {
    NewGameManager* m = nullptr;
    Build([&] { m = GameObject::Create("NewGameManager")->AddComponent<NewGameManager>(); });
    return m;
  }
};

TEST_F(NewGameManagerCreation, AFirstRunWritesTheTenFirstRunKeys) {
  Make();
  // The default of -1 keeps an absent key from passing as a stored 0.
  EXPECT_EQ(PlayerPrefs::GetInt("crTruck", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints", -1), 0);
  for (const char* key : {"11", "21", "31", "41", "12", "22", "32", "42"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
  EXPECT_FALSE(PlayerPrefs::HasKey("13"));
}

TEST_F(NewGameManagerCreation, StoredValuesAreNeverOverwritten) {
  PlayerPrefs::SetInt("xpPoints", 450);
  PlayerPrefs::SetInt("21", 7);
  PlayerPrefs::SetInt("crTruck", 3);
  Make();
  EXPECT_EQ(PlayerPrefs::GetInt("xpPoints"), 450);
  EXPECT_EQ(PlayerPrefs::GetInt("21"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("crTruck"), 3);
  // This key was absent while others were stored, so each missing key is filled in on its own.
  EXPECT_EQ(PlayerPrefs::GetInt("12"), 1);
}

TEST_F(NewGameManagerCreation, TheLastCreatedIsTheInstanceAndADestroyedOneReadsAbsent) {
  NewGameManager* first = Make();
  NewGameManager* second = Make();
  EXPECT_EQ(NewGameManager::instance.get(), second);
  Object::DestroyImmediate(second->gameObject());
  // No fall-back to the one still in the scene.
  EXPECT_FALSE(NewGameManager::instance);
  EXPECT_EQ(FindObjectOfType<NewGameManager>(), first);
}

TEST_F(NewGameManagerCreation, JobLookUpsOutsideTheTableFindNothing) {
  NewGameManager* m = Make();
  m->_gmMissionsLevels = JobTable::Build();
  // Asserted because the next line dereferences the result; city 3 job 4 is the last entry of the
  // table.
  ASSERT_NE(m->Job(3, 4), nullptr);
  EXPECT_EQ(m->Job(3, 4)->_keyIndex, 45);
  EXPECT_EQ(m->Job(0, 2)->_timers, 360.0f);
  // With 4 cities of 5 jobs, city 4 and job 5 are the first indexes past the end.
  EXPECT_EQ(m->Job(4, 0), nullptr);
  EXPECT_EQ(m->Job(-1, 0), nullptr);
  EXPECT_EQ(m->Job(0, 5), nullptr);
  m->_currMissionIndex = 5;
  EXPECT_EQ(m->CurrentJob(), nullptr);
}

}  // namespace
