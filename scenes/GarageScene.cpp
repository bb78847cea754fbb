#include "scenes/GarageScene.h"

#include "ads/promo/MoreGames.h"
#include "ads/publisher/PublisherSettings.h"
#include "game/camera/AnimatorIkCall.h"
#include "game/camera/Rotate.h"
#include "game/core/PlayManager.h"
#include "game/screens/UIAnimation.h"
#include "platform/media/Animator.h"
#include "scenes/CrossPromo.h"
#include "scenes/SceneCore.h"
#include "scenes/SceneKit.h"

namespace {

// A button bound to the process's catalogue, whichever scene built it.
template <class F>
void PromoButton(GameObject* page, const char* name, F call) {
  GameObject* go = SceneKit::Node(name, page);
  go->AddComponent<RectTransform>();
  go->AddComponent<Image>();
  go->AddComponent<Button>()->onClick.AddListener([call] {
    if (MoreGames* games = MoreGames::Instance()) call(*games);
  });
}

}  // namespace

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
  // The promo popup (offered until the first three promoted games were opened) and the more-games
  // page, on the catalogue the bridge copied at its start and that lives for the process.
  PromoButton(home, "ShowLocalAdButton", [](MoreGames& games) { games.ShowLocalAd(); });
  PromoButton(home, "MoreGamePageButton", [](MoreGames& games) { games.moreGameObj->SetActive(true); });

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

  // The start-up popup slides in over the splash once per process; the loading screen stays on top.
  CrossPromo::BuildStartPopup(core.canvas);
  Transform* loading = pm.LoadingScreen->transform();
  loading->SetParent(nullptr, false);
  loading->SetParent(core.canvas->transform(), false);
  core.LayOutPages();
}
