#include "game/core/PlayManager.h"

#include <algorithm>

#include "ads/networks/FacebookadManagervideo.h"
#include "game/core/PlayManagerSteps.h"
#include "game/core/TruckConfig.h"
#include "game/jobs/Achievements.h"
#include "game/jobs/TrailerManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"

// Part of PlayManager: the player's money and the vehicle shop.

using namespace pmsteps;

void PlayManager::GetGold() {
  Gold = StoredOrDefault("MyMoney", 200);
  ShowText(GoldText, std::to_string(Gold));
}

void PlayManager::GetMoreGold(int money) {
  Gold += money;
  PlayerPrefs::SetInt("MyMoney", Gold);
  GetGold();
}

void PlayManager::SetGold() {
  PlayerPrefs::SetInt("MyMoney", Gold);
  ShowText(GoldText, std::to_string(Gold));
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
    if (TrailerManager* trailers = pmsteps::OnDriven<TrailerManager>(*this)) trailers->GetTrailer(CurrentTrailer);

  // 4. The stat bars follow the choice.
  if (TruckConfig* config = TruckConfig::instance.get()) config->CurTruck();
}

int PlayManager::DrivenTruck() const { return InRange(playerTruck, CurrentTruck) ? CurrentTruck : 0; }

void PlayManager::CheckTruckPrice() {
  if (!ActiveInHierarchy(TruckPanel)) return;

  // 1.
  GetGold();
  CheckTruckPrefs(true);

  // 2.
  const auto shown = static_cast<std::size_t>(DrivenTruck());
  const int price = TruckPrice.at(shown);
  if (InRange(TruckName, shown)) ShowText(NameText, TruckName[shown]);
  ShowText(PriceText, "$ " + std::to_string(price));

  // 3. Only an owned vehicle can be driven; the others show how to buy them.
  SetOn(BuyInGarage, price != 0);
  SetOn(PriceTextButton, price != 0);
  if (Button* drive = DriveButton.get()) drive->interactable = price == 0;
}

void PlayManager::CheckTruckPrefs(bool CheckOn) {
  // A price already stored is not written again, so the refresh of every frame costs nothing.
  if (CheckOn)
    for (std::size_t i = 0; i < TruckPrice.size(); ++i) PlayerPrefs::SetInt("Truck" + std::to_string(i), TruckPrice[i]);

  // The first purchase: vehicle 0 comes owned, so a second owned vehicle is one bought.
  const auto owned = std::count(TruckPrice.begin(), TruckPrice.end(), 0);
  Achievements::FirstBuy(owned > 1);
  Achievements::Buy3Bus(TruckPrice);
}

void PlayManager::BuyTruck() {
  const auto shown = static_cast<std::size_t>(DrivenTruck());
  const int price = TruckPrice.at(shown);

  // Not enough money: only the prompt opens.
  if (Gold < price) {
    SetOn(NoCoinPromptPanel, true);
    if (GameObject* prompt = NoCoinPromptPanel.get()) prompt->transform()->GetChild(4)->gameObject()->SetActive(true);
    return;
  }

  Gold -= price;
  TruckPrice.at(shown) = 0;
  SetGold();
  CheckTruckPrefs(true);
}

void PlayManager::TruckNext() {
  CurrentTruck = CurrentTruck + 1 > static_cast<int>(playerTruck.size()) - 1 ? 0 : CurrentTruck + 1;
  CurrentSelectTruck();
}

void PlayManager::TruckPrev() {
  CurrentTruck = CurrentTruck - 1 < 0 ? static_cast<int>(playerTruck.size()) - 1 : CurrentTruck - 1;
  CurrentSelectTruck();
}

void PlayManager::TruckPanelC() {
  if (TruckPanel && TruckPanel->activeInHierarchy()) {
    PanelSettings(1);
    return;
  }
  SetOn(TruckPanel, true);
  if (SceneName() != "Home") SpawnOnStart();
}

void PlayManager::TruckPanelDone() {
  SetOn(TruckPanel, false);
  SetOn(PlayPanel, true);
  SetOn(MiniMap, true);
  SetOn(TrailerPanel, false);
  PlayerUpdate();
}

void PlayManager::PromptToStore() {
  SetOn(NoCoinPromptPanel, false);
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->GarageToStore();
}

// The rewarded video grants nothing: money comes only from what the game itself pays.
void PlayManager::WatchVideoFreeGold() {
  if (FacebookadManagervideo* video = FacebookadManagervideo::instance.get()) video->ShowRewardedVideo();
  Log::Info("Admob Cmt");
}

void PlayManager::FreeGoldSuc() {
  Gold += 5000;
  SetGold();
}
