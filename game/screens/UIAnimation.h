#pragma once
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

// The menu pages of every scene and the pages over the driving scene, each a group of tweens;
// the back key's exit menu, the settings pause, and the page the exit menu restores (`screenNum`).
// Showing a page activates each tween's object when it is off and plays it forward; hiding one
// plays its tweens backwards and leaves the objects on.
class UIAnimation : public Behaviour, public SceneRefs {
public:
  static inline Ref<UIAnimation> instance;

  // Single tweens: the full-screen fade, the fade behind settings and exit menu, the info page,
  // and the reverse fade the city preview plays.
  Ref<Tween> FadePanel;
  Ref<Tween> FadeSettingPanel;
  Ref<Tween> InfoPanel;
  Ref<Tween> FadePanelReverce;

  // Page groups.
  std::vector<Ref<Tween>> HomePage;
  std::vector<Ref<Tween>> Store;
  std::vector<Ref<Tween>> SettingsPage;
  std::vector<Ref<Tween>> CityMap;
  std::vector<Ref<Tween>> JobPage;
  std::vector<Ref<Tween>> JobCompletePage;
  std::vector<Ref<Tween>> ExitMenu;

  // 0 home page, 1 store, 2 settings, 3 city map, 4 job page, 5 job complete.
  int screenNum = 0;

  // The exit-menu background drawn last, 1..3, and the three backgrounds.
  int rang = 0;
  Ref<GameObject> BgImg1;
  Ref<GameObject> BgImg2;
  Ref<GameObject> BgImg3;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  void HomeToPage();
  void GarageToStore();
  void StoreToGarage();
  void OnStoreToGarage();
  void DoPalyBackForward();
  void PageToHome();
  void GarageToSettings();
  void SettingsToGarage();
  void OnSettingsToGarage();
  void ExitOnButton();
  void DoReset();
  void GarageToCityMap();
  void OnGarageToCityMapFinished();
  void CityMapToGarage();
  void OnCityMapToGarageFinished();
  void MapToGarage();
  void OnMapToGarage();
  void GameToJobPage();
  void JobPageToGame();
  void CompleteJob();
  void CompleteToGame();
  void InfoActive();
  void miniMapActive(bool Active);
  void OnCompletePause();

  const MethodTable& Methods() const override;

private:
  void OpenExitMenu();
  void DoPalyBackForwardAfterHomePage();
  void VisitSceneRefs(SceneRefVisitor& v) const override;
};
