#include "game/screens/UIAnimation.h"

#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/chart_Ads.h"
#include "ads/publisher/DravoSdk.h"
#include "game/core/PlayManager.h"
#include "platform/engine/SceneManager.h"

void UIAnimation::Awake() { instance = this; }

void UIAnimation::Start() {
  HomeToPage();
  screenNum = 0;
}

void UIAnimation::HomeToPage() { screenNum = 0; }

void UIAnimation::GarageToStore() {
  PlayManager* pm = PlayManager::instance.get();
  if (pm) {
    pm->PanelSettings(25);
    if (pm->StorePanel && !pm->StorePanel->activeSelf()) pm->StorePanel->SetActive(true);
  }
  screenNum = 1;
}

void UIAnimation::StoreToGarage() {
  if (PlayManager* pm = PlayManager::instance.get()) {
    pm->PanelSettings(25);
    const std::string scene = SceneManager::GetActiveScene().name;
    if (scene == "garage")
      pm->PanelSettings(0);
    else if (scene == "Home")
      pm->PanelSettings(16);
    else if (scene == "PlayOne")
      pm->PanelSettings(1);
  }
  screenNum = 0;
}

void UIAnimation::GarageToCityMap() {
  if (PlayManager* pm = PlayManager::instance.get()) pm->ShowCityMapPanel();
  if (AdmobManagerInt* ads = AdmobManagerInt::Instance()) ads->ShowAdmobInt();
  screenNum = 3;
}

void UIAnimation::GameToJobPage() {
  if (PlayManager* pm = PlayManager::instance.get(); pm && pm->JobPanel) pm->JobPanel->SetActive(true);
  screenNum = 4;
}

void UIAnimation::CompleteJob() {
  if (chart_Ads* chart = chart_Ads::chart_AdsInstance.get()) chart->ShowAds();
  if (PlayManager* pm = PlayManager::instance.get()) {
    pm->SteeringGet = false;
    if (pm->CompletePanel) pm->CompletePanel->SetActive(true);
  }
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->ShowInterstitial();
  screenNum = 5;
}

const MethodTable& UIAnimation::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("HomeToPage", &UIAnimation::HomeToPage)
                                   .Add("GarageToStore", &UIAnimation::GarageToStore)
                                   .Add("StoreToGarage", &UIAnimation::StoreToGarage)
                                   .Add("GarageToCityMap", &UIAnimation::GarageToCityMap)
                                   .Add("GameToJobPage", &UIAnimation::GameToJobPage)
                                   .Add("CompleteJob", &UIAnimation::CompleteJob);
  return t;
}
