#include "game/jobs/NewDropPoint.h"

#include "game/core/PlayManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TImerScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

// ---- hooks

void NewDropPoint::Awake() { instance = this; }

// ---- operations

void NewDropPoint::JobDoneTrigger() {
  // 1.
  Log::Info("name is============" + gameObject()->name);

  // 2. The job-complete page.
  PlayManager* pm = PlayManager::instance.get();
  if (pm) pm->MissionUiTrigger();

  // 3. The job's route sign goes.
  NewGameManager* jobs = NewGameManager::instance.get();
  if (pm && jobs) {
    const long long entry = jobs->_currMissionIndex + 6LL * jobs->_currentCityNo;
    if (InRange(pm->Mission, entry))
      if (GameObject* sign = pm->Mission[static_cast<std::size_t>(entry)].get()) sign->SetActive(false);
  }

  // 5. The countdown stops.
  if (TImerScript* timer = TImerScript::instance.get()) timer->startCounter = false;
}

const MethodTable& NewDropPoint::Methods() const {
  static const MethodTable t = MethodTable().Add("JobDoneTrigger", &NewDropPoint::JobDoneTrigger);
  return t;
}
