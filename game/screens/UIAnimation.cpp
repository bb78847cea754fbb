#include "game/screens/UIAnimation.h"

#include <string>

#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/chart_Ads.h"
#include "ads/publisher/DravoSdk.h"
#include "game/core/PlayManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Group = std::vector<Ref<Tween>>;

std::string SceneName() { return SceneManager::GetActiveScene().name; }
bool InPlayOne() { return SceneName() == "PlayOne"; }

// "Shown" is the object's own flag; a panel the scene lacks counts as not shown.
bool Shown(const Ref<GameObject>& object) { return object && object->activeSelf(); }

void SetOn(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

void ActivateObject(Tween& tween) {
  if (!tween.gameObject()->activeSelf()) tween.gameObject()->SetActive(true);
}

// A tween's object on, then the tween played forward.
void OnAndForward(const Ref<Tween>& tween) {
  if (Tween* t = tween.get()) {
    t->gameObject()->SetActive(true);
    t->PlayForward();
  }
}

void ObjectOff(const Ref<Tween>& tween) {
  if (Tween* t = tween.get()) t->gameObject()->SetActive(false);
}

void Forward(const Group& group) {
  for (const auto& tween : group)
    if (Tween* t = tween.get()) t->PlayForward();
}

void Backwards(const Group& group) {
  for (const auto& tween : group)
    if (Tween* t = tween.get()) t->PlayBackwards();
}

void ActivateObjects(const Group& group) {
  for (const auto& tween : group)
    if (Tween* t = tween.get()) ActivateObject(*t);
}

// Showing a page: each object on when it is off, then forward.
void ShowPage(const Group& group) {
  for (const auto& tween : group)
    if (Tween* t = tween.get()) {
      ActivateObject(*t);
      t->PlayForward();
    }
}

Tween* First(const Group& group) { return group.empty() ? nullptr : group.front().get(); }

// The first tween's completion flag; a group without tweens has none.
bool FirstHasOnComplete(const Group& group) {
  const Tween* first = First(group);
  return first && first->hasOnComplete;
}

void SteeringBackWithWheelControl(PlayManager& pm) {
  if (PlayerPrefs::GetInt("ControlsSet") == 1) pm.SteeringGet = true;
}

}  // namespace

// ---- hooks

void UIAnimation::Awake() { instance = this; }

void UIAnimation::Start() {
  if (Tween* fade = FadePanel.get()) fade->PlayForward();

  const std::string scene = SceneName();
  if (scene == "PlayOne" || scene == "garage" || scene == "Home") HomeToPage();
  screenNum = 0;
}

void UIAnimation::LateUpdate() {
  // The back key acts on every frame it is held, except over the job, result and time-out pages
  // and an exit panel already up.
  if (!Input::GetKey(KeyCode::Escape)) return;
  PlayManager* pm = PlayManager::instance.get();
  if (pm && (Shown(pm->ExitPanel) || Shown(pm->CompletePanel) || Shown(pm->JobPanel) || Shown(pm->TimeOutPanel)))
    return;

  // 1.
  PlayerPrefs::SetInt("Start_popup", 0);

  // 2. The driving scene pauses through the settings page first.
  if (InPlayOne() && pm && !Shown(pm->SettingPanel)) GarageToSettings();

  // 3.-5.
  OpenExitMenu();
}

// ---- operations

void UIAnimation::HomeToPage() { screenNum = 0; }

void UIAnimation::GarageToStore() {
  PlayManager* pm = PlayManager::instance.get();

  // 1. Every panel away.
  if (pm) pm->PanelSettings(25);

  // 2. The dim behind the store.
  OnAndForward(FadeSettingPanel);

  // 3.
  if (pm && !Shown(pm->StorePanel)) SetOn(pm->StorePanel, true);

  // 4. The store page slides in over the menus; in the driving scene it only appears.
  const bool menu = SceneName() == "garage" || SceneName() == "Home";
  for (const auto& tween : Store)
    if (Tween* t = tween.get()) {
      ActivateObject(*t);
      if (menu) t->PlayForward();
    }

  screenNum = 1;
}

void UIAnimation::StoreToGarage() {
  PlayManager* pm = PlayManager::instance.get();

  // 1.
  if (pm) pm->PanelSettings(25);

  // 2. The store page plays on forward; the dim goes.
  Forward(Store);
  if (Tween* fade = FadeSettingPanel.get()) fade->PlayBackwards();

  // 3. The scene's own first page.
  const std::string scene = SceneName();
  if (pm) {
    if (scene == "garage")
      pm->PanelSettings(0);
    else if (scene == "Home")
      pm->PanelSettings(16);
    else if (scene == "PlayOne")
      pm->PanelSettings(1);
  }

  // 4.
  ActivateObjects(HomePage);
  DoPalyBackForwardAfterHomePage();

  screenNum = 0;
}

void UIAnimation::OnStoreToGarage() { ObjectOff(FadeSettingPanel); }

void UIAnimation::DoPalyBackForward() {}

void UIAnimation::PageToHome() {
  ActivateObjects(HomePage);

  if (Tween* fade = FadePanel.get()) {
    fade->gameObject()->SetActive(true);
    fade->PlayBackwards();
    if (fade->hasOnComplete) fade->gameObject()->SetActive(false);
  }
}

void UIAnimation::GarageToSettings() {
  PlayManager* pm = PlayManager::instance.get();
  const bool driving = InPlayOne();

  // 1. The driving controls go; the game counts as paused.
  if (pm) {
    for (const auto& ui : pm->playUIs) SetOn(ui, false);
    pm->PauseGame = true;
  }

  // 2.
  OnAndForward(FadeSettingPanel);

  // 3. The settings panel, with the pause page and without the minimap while driving.
  if (pm && !Shown(pm->SettingPanel)) {
    SetOn(pm->SettingPanel, true);
    if (driving) {
      SetOn(pm->PausePanel, true);
      miniMapActive(true);
    }
  }

  // 4. The settings page; a flagged tween pauses the driving scene here.
  for (const auto& tween : SettingsPage) {
    Tween* t = tween.get();
    if (!t) continue;
    t->PlayForward();
    ActivateObject(*t);
    if (driving && t->hasOnComplete) {
      Log::Info("Done Pause");
      Time::timeScale = 0.0f;
      if (pm) SetOn(pm->MiniMap, false);
    }
  }

  // 5.
  screenNum = 2;

  // 6. The flip: a running game ends paused, a game step 4 paused ends running.
  OnCompletePause();
}

void UIAnimation::SettingsToGarage() {
  // 1. Running again.
  if (PlayManager* pm = PlayManager::instance.get()) pm->PauseGame = false;
  Time::timeScale = 1.0f;

  // 2. The page and its dim play back; the dim switches itself off once it is back at its start.
  Backwards(SettingsPage);
  if (Tween* fade = FadeSettingPanel.get()) {
    fade->PlayBackwards();
    if (fade->onRewind) fade->onRewind->AddListener(this, "OnSettingsToGarage");
  }

  // 3.
  ActivateObjects(HomePage);
  screenNum = 0;
  DoPalyBackForwardAfterHomePage();
}

void UIAnimation::OnSettingsToGarage() {
  ObjectOff(FadeSettingPanel);
  if (InPlayOne())
    if (PlayManager* pm = PlayManager::instance.get()) SetOn(pm->PausePanel, false);

  // One shot.
  if (Tween* fade = FadeSettingPanel.get(); fade && fade->onRewind)
    fade->onRewind->RemoveListener(this, "OnSettingsToGarage");
}

void UIAnimation::ExitOnButton() {
  // 1. One background of three, drawn at random.
  rang = Random::Range(1, 4);
  Log::Info("rang" + std::to_string(rang));
  SetOn(BgImg1, rang == 1);
  SetOn(BgImg2, rang == 2);
  SetOn(BgImg3, rang == 3);

  // 2.
  OpenExitMenu();
}

void UIAnimation::DoReset() {
  if (PlayManager* pm = PlayManager::instance.get()) pm->PanelSettings(25);

  for (const Group* group : {&HomePage, &Store, &SettingsPage, &CityMap, &JobPage, &JobCompletePage})
    for (const auto& tween : *group)
      if (Tween* t = tween.get()) t->Restart();
}

void UIAnimation::GarageToCityMap() {
  // 1. The map panel and its title.
  if (PlayManager* pm = PlayManager::instance.get()) pm->ShowCityMapPanel();

  // 2. A fresh fade, gone when it ends.
  if (Tween* fade = FadePanel.get()) {
    fade->gameObject()->SetActive(true);
    fade->Rewind();
    fade->PlayForward();
    fade->onComplete.AddListener(this, "OnGarageToCityMapFinished");
  }

  // 3.
  ShowPage(CityMap);

  // 4.
  if (AdmobManagerInt* ads = AdmobManagerInt::Instance()) ads->ShowAdmobInt();

  screenNum = 3;
}

void UIAnimation::OnGarageToCityMapFinished() {
  ObjectOff(FadePanel);
  if (Tween* fade = FadePanel.get()) fade->onComplete.RemoveListener(this, "OnGarageToCityMapFinished");
}

void UIAnimation::CityMapToGarage() {
  // 1.
  Backwards(CityMap);

  // 2.
  if (Tween* fade = FadePanel.get()) {
    fade->gameObject()->SetActive(true);
    fade->Rewind();
    fade->PlayForward();
    fade->onComplete.AddListener(this, "OnCityMapToGarageFinished");
  }

  // 3.
  ActivateObjects(HomePage);
  if (PlayManager* pm = PlayManager::instance.get()) SetOn(pm->CityMapPanel, false);

  screenNum = 0;
}

void UIAnimation::OnCityMapToGarageFinished() {
  ObjectOff(FadePanel);
  if (Tween* fade = FadePanel.get()) fade->onComplete.RemoveListener(this, "OnCityMapToGarageFinished");
}

void UIAnimation::MapToGarage() {
  Backwards(CityMap);
  OnAndForward(FadePanel);
  Forward(Store);
}

void UIAnimation::OnMapToGarage() {
  ObjectOff(FadePanel);
  if (PlayManager* pm = PlayManager::instance.get()) SetOn(pm->CityMapPanel, false);
}

void UIAnimation::GameToJobPage() {
  PlayManager* pm = PlayManager::instance.get();

  if (pm) SetOn(pm->JobPanel, true);
  Forward(JobPage);
  // A flagged first tween closes the board as it opens; the scenes leave it unflagged.
  if (pm && FirstHasOnComplete(JobPage)) SetOn(pm->JobPanel, false);

  screenNum = 4;
}

void UIAnimation::JobPageToGame() {
  PlayManager* pm = PlayManager::instance.get();

  if (pm) SteeringBackWithWheelControl(*pm);
  Backwards(JobPage);
  if (pm) {
    SetOn(pm->JobPanel, false);
    SetOn(pm->PlayPanel, true);
    SetOn(pm->MinMapObj, true);
  }

  screenNum = 0;
}

void UIAnimation::CompleteJob() {
  PlayManager* pm = PlayManager::instance.get();

  if (chart_Ads* chart = chart_Ads::chart_AdsInstance.get()) chart->ShowAds();
  if (pm) {
    pm->SteeringGet = false;
    SetOn(pm->CompletePanel, true);
  }
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->ShowInterstitial();
  Forward(JobCompletePage);

  screenNum = 5;
}

void UIAnimation::CompleteToGame() {
  PlayManager* pm = PlayManager::instance.get();

  if (pm) {
    SteeringBackWithWheelControl(*pm);
    SetOn(pm->CompletePanel, false);
  }
  Backwards(JobCompletePage);
  if (pm) {
    SetOn(pm->PlayPanel, true);
    SetOn(pm->MinMapObj, true);
  }
  for (const auto& tween : HomePage)
    if (Tween* t = tween.get()) t->gameObject()->SetActive(true);

  screenNum = 0;
}

void UIAnimation::InfoActive() {
  PlayManager* pm = PlayManager::instance.get();
  GameObject* panel = pm ? pm->InfoPanel.get() : nullptr;

  // 1. The info panel is set to the state it is in: the page's own step, which changes nothing.
  if (panel) panel->SetActive(panel->activeSelf());

  // 2.
  Tween* info = InfoPanel.get();
  if (!info) return;
  info->PlayForward();

  // 3. The same assignment again for a flagged tween.
  if (info->hasOnComplete && panel) panel->SetActive(panel->activeSelf());
}

void UIAnimation::miniMapActive(bool Active) {
  if (PlayManager* pm = PlayManager::instance.get()) SetOn(pm->MiniMap, !Active);
}

void UIAnimation::OnCompletePause() { Time::timeScale = Time::timeScale == 0.0f ? 1.0f : 0.0f; }

// ---- helpers

// Back key steps 3 to 5 and the exit button's end: the dim and the exit menu, paused in the
// driving scene when the dim has its completion flag.
void UIAnimation::OpenExitMenu() {
  OnAndForward(FadeSettingPanel);
  ShowPage(ExitMenu);

  const Tween* fade = FadeSettingPanel.get();
  if (fade && fade->hasOnComplete && InPlayOne()) {
    Time::timeScale = 0.0f;
    Log::Info("unknown read");
  }
}

// The empty delayed call, due when the first home-page tween has played; none without one.
void UIAnimation::DoPalyBackForwardAfterHomePage() {
  if (const Tween* first = First(HomePage)) Invoke("DoPalyBackForward", first->duration());
}

const MethodTable& UIAnimation::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("HomeToPage", &UIAnimation::HomeToPage)
                                   .Add("GarageToStore", &UIAnimation::GarageToStore)
                                   .Add("StoreToGarage", &UIAnimation::StoreToGarage)
                                   .Add("OnStoreToGarage", &UIAnimation::OnStoreToGarage)
                                   .Add("DoPalyBackForward", &UIAnimation::DoPalyBackForward)
                                   .Add("PageToHome", &UIAnimation::PageToHome)
                                   .Add("GarageToSettings", &UIAnimation::GarageToSettings)
                                   .Add("SettingsToGarage", &UIAnimation::SettingsToGarage)
                                   .Add("OnSettingsToGarage", &UIAnimation::OnSettingsToGarage)
                                   .Add("ExitOnButton", &UIAnimation::ExitOnButton)
                                   .Add("DoReset", &UIAnimation::DoReset)
                                   .Add("GarageToCityMap", &UIAnimation::GarageToCityMap)
                                   .Add("OnGarageToCityMapFinished", &UIAnimation::OnGarageToCityMapFinished)
                                   .Add("CityMapToGarage", &UIAnimation::CityMapToGarage)
                                   .Add("OnCityMapToGarageFinished", &UIAnimation::OnCityMapToGarageFinished)
                                   .Add("MapToGarage", &UIAnimation::MapToGarage)
                                   .Add("OnMapToGarage", &UIAnimation::OnMapToGarage)
                                   .Add("GameToJobPage", &UIAnimation::GameToJobPage)
                                   .Add("JobPageToGame", &UIAnimation::JobPageToGame)
                                   .Add("CompleteJob", &UIAnimation::CompleteJob)
                                   .Add("CompleteToGame", &UIAnimation::CompleteToGame)
                                   .Add("InfoActive", &UIAnimation::InfoActive)
                                   .Add("OnCompletePause", &UIAnimation::OnCompletePause);
  return t;
}

void UIAnimation::VisitSceneRefs(SceneRefVisitor& v) const {
  v.Need("FadePanel", FadePanel);
  v.Need("FadeSettingPanel", FadeSettingPanel);
  v.Need("InfoPanel", InfoPanel);
  v.Need("FadePanelReverce", FadePanelReverce);
  v.Need("HomePage", HomePage);
  v.Need("Store", Store);
  v.Need("SettingsPage", SettingsPage);
  v.NeedIn("Home", "CityMap", CityMap, "only the selection scene has the city map");
  v.NeedIn("PlayOne", "JobPage", JobPage, "only the driving scene has the job pages");
  v.NeedIn("PlayOne", "JobCompletePage", JobCompletePage, "only the driving scene has the job pages");
  v.Need("ExitMenu", ExitMenu);
  v.Need("BgImg1", BgImg1);
  v.Need("BgImg2", BgImg2);
  v.Need("BgImg3", BgImg3);
}
