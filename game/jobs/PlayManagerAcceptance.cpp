#include "game/core/PlayManager.h"

#include "game/core/PlayManagerSteps.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TrailerManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/prefs/PlayerPrefs.h"

// Part of PlayManager: job acceptance (the HUD of a running job, the city's waiting trailer).

using namespace pmsteps;

void PlayManager::AcceptMission() {
  // 1. - 2.
  if (PlayerPrefs::GetInt("ControlsSet") == 1) SteeringGet = true;
  TutorialSetting(0);

  // 3. The goods at full condition; a bigger vehicle carries more.
  if (Slider* goods = GoodsDamageSlider.get()) {
    goods->SetRange(goods->minValue(), 100.0f);
    goods->SetRange(goods->minValue(), 100.0f + 20.0f * static_cast<float>(DrivenTruck()));
    goods->SetValue(goods->maxValue());
  }

  // 4. - 5. The job's HUD instead of the job page.
  SetOn(QualityPanel, true);
  if (JobPanel && JobPanel->activeInHierarchy()) {
    JobPanel->SetActive(false);
    SetOn(MiniMap, true);
    SetOn(PlayPanel, true);
    SetOn(MinMapObj, true);
  }

  // 6. - 7.
  ActiveOnMissionTrailer();
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->JobPageToGame();
}

void PlayManager::ActiveOnMissionTrailer() {
  // Truck mode: the city's waiting trailer shows the job's trailer type.
  if (CoachBusActive) return;
  NewGameManager* jobs = NewGameManager::instance.get();
  const Missions* job = jobs ? jobs->CurrentJob() : nullptr;
  GameObject* waiting = job ? Entry(PlayerTrailer, jobs->_currentCityNo) : nullptr;
  if (TrailerManager* trailers = waiting ? waiting->GetComponent<TrailerManager>() : nullptr)
    trailers->GetTrailer(job->_trailerIndex);
}
