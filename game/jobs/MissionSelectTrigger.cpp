#include "game/jobs/MissionSelectTrigger.h"

#include "game/core/PlayManager.h"
#include "game/jobs/NewAcceptButtonScript.h"
#include "game/jobs/NewGameManager.h"
#include "platform/engine/Format.h"
#include "platform/physics/Collider.h"

// ---- hooks

void MissionSelectTrigger::Awake() {
  if (!instance) instance = this;
}

void MissionSelectTrigger::OnEnable() { WheelCount = 0; }

void MissionSelectTrigger::Start() {
  StopBus = false;
  WheelCount = 0;
}

void MissionSelectTrigger::OnDisable() { WheelCount = 0; }

void MissionSelectTrigger::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("WheelObj")) ++WheelCount;
  StopBus = WheelCount > 3;
}

void MissionSelectTrigger::OnTriggerStay(Collider& other) {
  if (StopTest(other)) OpenBoard();
}

void MissionSelectTrigger::OnTriggerExit(Collider& other) {
  if (other.CompareTag("WheelObj")) --WheelCount;
  StopBus = WheelCount > 3;
}

// ---- operations

bool MissionSelectTrigger::StopTest(const Collider& other) const {
  const PlayManager* pm = PlayManager::instance.get();
  if (!pm || !StopBus || !other.CompareTag("mainTruck")) return false;
  // A station stays shut while a job runs, so a stop mid-job cannot swap the current city.
  if (pm->MissionActive) return false;
  return Format::RoundHalfEven(pm->speed) == 0.0;
}

// ---- steps

void MissionSelectTrigger::OpenBoard() {
  PlayManager& pm = *PlayManager::instance;

  // 1. The station's city becomes the current one.
  if (NewGameManager* jobs = NewGameManager::instance.get()) jobs->_currentCityNo = _currentCityIndex;

  // 2. The job page, the vehicle held, the board filled.
  pm.MissionPanelActivate();
  pm.currentMissionTrigger = gameObject();
  pm.PlayerHolt();
  pm.JobStatus();
  if (NewAcceptButtonScript* accept = NewAcceptButtonScript::instance.get()) accept->CurrCityMission();

  // 3. The station goes off, so it acts once for this stop: an inactive object gets no further
  // trigger callback, not even later in this physics step.
  gameObject()->SetActive(false);
}
