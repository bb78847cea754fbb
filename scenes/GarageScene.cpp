#include "scenes/GarageScene.h"

#include "ads/publisher/PublisherSettings.h"
#include "game/camera/AnimatorIkCall.h"
#include "game/camera/Rotate.h"
#include "game/core/PlayManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/media/Animator.h"
#include "scenes/SceneCore.h"
#include "scenes/SceneKit.h"

void GarageScene::Build() {
  SceneCore core = SceneCore::Build(SceneCore::Kind::Garage);
  PlayManager& pm = *core.manager;

  // The page shown at start (code 0): play, store, settings, info and the publisher links.
  GameObject* home = pm.HomeGarage.get();
  SceneKit::ButtonFor(home, &pm, "SceneThree");
  SceneKit::ButtonFor(home, &pm, "SceneThree_next");
  SceneKit::ButtonFor(home, &pm, "PanelSettings", 10);
  SceneKit::ButtonFor(home, &pm, "PanelSettings", 18);
  SceneKit::ButtonFor(home, &pm, "PanelSettings", 11);
  SceneKit::ButtonFor(home, &pm, "QuitGame");
  SceneKit::ButtonFor(home, &pm, "Gamelink");
  // The developer's page from the publisher's settings, as the quit dialog builds it.
  const PublisherSettings& publisher = PublisherSettings::Current();
  SceneKit::ButtonWith(home, &pm, "MoreGames", publisher.DeveloperPagePrefix() + publisher.developerId);
  SceneKit::ButtonFor(home, &pm, "SceneOne");

  SceneKit::ButtonFor(pm.ProfileTopPanel.get(), &pm, "GetPlayerProfile");
  SceneKit::Label("InfoText", pm.InfoPanel.get(), "Drive between four cities and deliver on time.");

  // The store page and its way back to the menu; opened through its slide-in, the dim behind it
  // has to play back too.
  SceneKit::ButtonFor(pm.StorePanel.get(), &pm, "PanelSettings", 0)->onClick.AddCall(core.pages, "StoreToGarage");

  // The settings page also resets the progress.
  SceneKit::ButtonFor(pm.SettingPanel.get(), &pm, "ResetSaveData");
  SceneKit::ButtonFor(pm.SettingPanel.get(), &pm, "SaveDataCheck");

  // The showroom: a turntable turning 20 degrees a second, with the driver standing by.
  auto* turntable = SceneKit::Node("Turntable")->AddComponent<Rotate>();
  turntable->speed = 1;
  turntable->yRotation = 20;
  GameObject* driver = SceneKit::NodeAt("ShowroomDriver", turntable->gameObject(), {2.0f, 0.0f, 0.0f});
  driver->AddComponent<Animator>();
  driver->AddComponent<AnimatorIkCall>();
  core.LayOutPages();
}
