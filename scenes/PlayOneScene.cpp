#include "scenes/PlayOneScene.h"

#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/TImerScript.h"
#include "platform/engine/Transform.h"
#include "scenes/SceneCore.h"
#include "scenes/SceneKit.h"
#include "scenes/playone/CityMap.h"
#include "scenes/playone/DrivingHud.h"
#include "scenes/playone/JobPage.h"
#include "scenes/playone/ResultPage.h"
#include "scenes/playone/Vehicles.h"

namespace {

Slider* MakeSlider(const std::string& name, GameObject* parent, float max) {
  GameObject* go = SceneKit::Node(name, parent);
  auto* slider = go->AddComponent<Slider>();
  slider->SetRange(0.0f, max);
  return slider;
}

}  // namespace

void PlayOneScene::Build() {
  SceneCore core = SceneCore::Build(SceneCore::Kind::PlayOne);
  PlayManager& pm = *core.manager;
  pm.CoachBusActive = !truckMode;

  // The driving HUD (code 1): pause, the controls group and the bottom bar.
  GameObject* hud = pm.PlayPanel.get();
  SceneKit::ButtonFor(hud, &pm, "PanelSettings", 4);
  pm.shache = SceneKit::NodeAt("shache", hud, {400.0f, -250.0f, 0.0f});
  GameObject* bottomParent = SceneKit::Node("bottomUI_bottomParent", hud);
  pm.bottomUI = SceneKit::Node("bottomUI", bottomParent)->transform();
  SceneKit::Node("bottomUI_topParent", hud);

  // The countdown and the mission clock bar.
  GameObject* timer = SceneKit::Node("TImerScript", pm.TimerPanel.get());
  timer->AddComponent<Text>()->text = "00 : 00";
  auto* countdown = timer->AddComponent<TImerScript>();
  pm.FuelSlider = MakeSlider("FuelSlider", pm.TimerPanel.get(), 1.0f);
  pm.GoodsDamageSlider = MakeSlider("GoodsDamageSlider", pm.QualityPanel.get(), 100.0f);

  // The on-screen driving controls that menu pages hide.
  for (const char* control : {"playUIs0", "playUIs1", "playUIs2"})
    pm.playUIs.push_back(SceneKit::Node(control, core.canvas));

  // The pause page: resume (back to the HUD), restart, vehicle and city, home.
  GameObject* pause = pm.PausePanel.get();
  Button* resume = SceneKit::ButtonFor(pause, &pm, "GameContinue");
  resume->onClick.AddCall(&pm, "PanelSettings", 1);
  // Paused through the settings page, the controls and the dim only come back through the exit
  // menu's close, so resume closes the same way.
  resume->onClick.AddCall(&pm, "ExitToGame");
  // A paused scene would never reach the load that waits in game time, so restart also resumes.
  SceneKit::ButtonFor(pause, &pm, "Retry")->onClick.AddCall(&pm, "GameContinue");
  SceneKit::ButtonFor(pause, &pm, "SceneThree");
  SceneKit::ButtonFor(pause, &pm, "HomeCall");

  // The result page goes home after its short wait. The time-out page leaves as the pause page
  // does, through the loading screen; its retry waits in game time, so it also resumes.
  SceneKit::ButtonFor(pm.CompletePanel.get(), &pm, "HomeCallLevelcomp");
  SceneKit::ButtonFor(pm.TimeOutPanel.get(), &pm, "Retry")->onClick.AddCall(&pm, "GameContinue");
  SceneKit::ButtonFor(pm.TimeOutPanel.get(), &pm, "HomeCall");
  SceneKit::ButtonFor(pm.CompletePanel.get(), &pm, "MissionContinue");
  SceneKit::ButtonFor(pm.CompletePanel.get(), &pm, "MissionContinue_levelcomp");

  // The goods information over the HUD; in truck mode the trailer choice too.
  SceneKit::ButtonFor(hud, &pm, "GetGoodsInfo");
  pm.GoodsInfoText = SceneKit::Label("GoodsInfoText", pm.GoodsInfoPanel.get());
  SceneKit::ButtonFor(pm.TrailerPanel.get(), &pm, "TrailerNext");
  SceneKit::ButtonFor(pm.TrailerPanel.get(), &pm, "TrailerPre");
  if (truckMode) SceneKit::ButtonFor(hud, &pm, "TrailerPanelC");

  // The map of the four cities, and the job page their stations open.
  CityMap::Build(pm, *core.jobs);
  JobPage::Build(pm);
  ResultPage::Build(pm, *core.jobs, *countdown, core.canvas);

  // The driving HUD, then the camera rig that shows part of it.
  DrivingHud::Build(pm);
  Vehicles::BuildCameraRig(pm);
  core.LayOutPages();
}
