#include "game/core/PlayManager.h"

#include "ads/networks/FacebookadManagervideo.h"
#include "game/core/PlayManagerSteps.h"
#include "game/jobs/TrailerManager.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

// Part of PlayManager: money and the vehicle choice, as far as the scene start reaches them.

using namespace pmsteps;

void PlayManager::GetGold() {
  Gold = StoredOrDefault("MyMoney", 200);
  SetText(GoldText, std::to_string(Gold));
}

void PlayManager::CurrentSelectTruck() {
  // 1. Only the chosen vehicle is on; a stored choice this scene lacks shows vehicle 0.
  for (const auto& vehicle : playerTruck) SetOn(vehicle, false);
  PlayerPrefs::SetInt("ThisTruck", CurrentTruck);
  if (GameObject* chosen = Entry(playerTruck, DrivenTruck())) chosen->SetActive(true);

  // 2.
  playerIns = GameObject::FindWithTag("Player");

  // 3. A truck shows the trailer type chosen.
  if (!CoachBusActive)
    if (GameObject* vehicle = playerIns.get())
      if (TrailerManager* trailers = vehicle->GetComponent<TrailerManager>()) trailers->GetTrailer(CurrentTrailer);
}

int PlayManager::DrivenTruck() const { return InRange(playerTruck, CurrentTruck) ? CurrentTruck : 0; }

void PlayManager::TruckPanelC() {
  if (TruckPanel && TruckPanel->activeInHierarchy()) {
    PanelSettings(1);
    return;
  }
  SetOn(TruckPanel, true);
  if (SceneName() != "Home") SpawnOnStart();
}

// The rewarded video grants nothing: money comes only from what the game itself pays.
void PlayManager::WatchVideoFreeGold() {
  if (FacebookadManagervideo* video = FacebookadManagervideo::instance.get()) video->ShowRewardedVideo();
  Log::Info("Admob Cmt");
}
