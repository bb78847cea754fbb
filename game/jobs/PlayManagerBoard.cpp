#include "game/core/PlayManager.h"

#include "game/core/PlayManagerSteps.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/NewGameManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/minimap/MinimapItem.h"
#include "platform/prefs/PlayerPrefs.h"

// Part of PlayManager: the stations and the job board (filling it, opening and declining it, the
// pick points, the vehicle at its start place).

using namespace pmsteps;

namespace {

// A pick point and its minimap icon are shown and hidden together.
void ShowPickPoint(GameObject* point, bool on) {
  if (!point) return;
  point->SetActive(on);
  if (MinimapItem* icon = point->GetComponent<MinimapItem>()) on ? icon->ShowItem() : icon->HideItem();
}

}  // namespace

std::string PlayManager::GetCurCityName(const std::string& _name) {
  for (const auto& city : GameCityName)
    if (_name == city) return city;
  return GameCityName[0];
}

void PlayManager::JobStatus() {
  NewGameManager* jobs = NewGameManager::instance.get();
  if (!jobs) return;
  const int c = jobs->_currentCityNo;

  // 1. Each row's trailer picture.
  for (std::size_t i = 0; i < CourierCompany.size(); ++i) {
    const Missions* job = jobs->Job(c, static_cast<int>(i));
    Image* picture = Entry(TrailerImage, static_cast<long long>(i));
    if (job && picture && InRange(TrailerSprite, job->_trailerIndex))
      picture->sprite = TrailerSprite[static_cast<std::size_t>(job->_trailerIndex)];
  }

  // 2. Each row's texts; a row without a job in the table stays as it is.
  for (std::size_t i = 0; i < CourierCompany.size(); ++i) {
    const Missions* job = jobs->Job(c, static_cast<int>(i));
    if (!job) continue;
    const auto row = static_cast<long long>(i);
    if (Text* t = Entry(CourierCompany, row)) t->text = GetCurCityName(job->CouriorCity);
    if (Text* t = Entry(CourierName, row)) t->text = GetCurCityName(job->CityName);
    if (Text* t = Entry(CourierType, row)) t->text = job->CouriorType;
    if (Text* t = Entry(TypeName, row)) t->text = GetCurCityName(job->CouriorCity);
    if (Text* t = Entry(CourierDest, row)) t->text = job->ShowDistance;
    if (Text* t = Entry(CourierTime, row)) t->text = job->ShowTime;
    if (Text* t = Entry(CostText, row)) t->text = "$" + Format::Float(job->_cashPoints);
    if (MissionButtonScript* r = Entry(missionButArray, row)) r->missionkey = static_cast<float>(job->_keyIndex);
  }

  // 3. The station's name.
  if (!InRange(CurCityName, c)) return;
  CityName = GetCurCityName(CurCityName[static_cast<std::size_t>(c)]);
  SetText(CityNameText, "BUS STATION - " + CityName);
}

void PlayManager::PickPointActive(int num, int done) {
  if (done == 0) {
    for (const auto& point : PickPoints) ShowPickPoint(point, false);
    ShowPickPoint(Entry(PickPoints, num), true);
  } else {
    for (const auto& point : PickPoints) ShowPickPoint(point, true);
  }
}

void PlayManager::SpawnOnStart() {
  const int s = PlayerPrefs::GetInt("SpawnPoint");

  if (playerIns)
    if (GameObject* vehicle = Entry(playerTruck, DrivenTruck())) playerIns = vehicle;
  if (SpawnPoint)
    if (GameObject* place = Entry(SpawnPoints, UsableIndex(SpawnPoints, s))) SpawnPoint = place;

  PlaceAtSpawn(s);

  // In the driving scene the vehicle stands still for a second at its new place.
  if (SceneName() == "PlayOne") {
    PlayerHolt();
    Time::timeScale = 1.0f;
    PanelSettings(1);
    Invoke("PlayerHoltGo", 1.0f);
  }
}

void PlayManager::MissionPanelActivate() {
  SteeringGet = false;
  if (JobPanel && JobPanel->activeInHierarchy()) return;
  SetOn(MiniMap, false);
  SetOn(MiniButton, false);
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->GameToJobPage();
}

void PlayManager::PickPointsActive() {
  for (const auto& point : PickPoints) SetOn(point, true);
}

void PlayManager::MissionSelectActive(bool active) {
  if (!CoachBusActive) return;
  for (const auto& station : MissionTrigger) SetOn(station, active);
}

void PlayManager::DeclineMission() {
  // 1. Running again, the vehicle released.
  Time::timeScale = 1.0f;
  PlayerHoltGo();

  // 2. A page that was up gives the station back after a while.
  if (JobPanel && JobPanel->activeInHierarchy()) {
    SetOn(MiniMap, true);
    StartCoroutine(MissionTriggerActive());
  }

  // 3. The on-screen wheel steers again when it is the chosen control.
  if (PlayerPrefs::GetInt("ControlsSet") == 1) SteeringGet = true;

  // 4.
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->JobPageToGame();
}

Sequence PlayManager::MissionTriggerActive() {
  co_await WaitForSeconds{10.0f};
  SetOn(currentMissionTrigger, true);
}

void PlayManager::RetryTransform() { SpawnOnStart(); }
