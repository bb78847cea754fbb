#include "scenes/HomeScene.h"

#include "game/core/PlayManager.h"
#include "scenes/SceneCore.h"
#include "scenes/SceneKit.h"

void HomeScene::Build() {
  SceneCore core = SceneCore::Build(SceneCore::Kind::Home);
  PlayManager& pm = *core.manager;

  // The header over the shop: who plays, the money, what to select, home and settings.
  GameObject* profile = pm.ProfileTopPanel.get();
  pm.city_bus_text = SceneKit::Label("city_bus_text", profile);
  SceneKit::ButtonFor(profile, &pm, "HomeCall");
  SceneKit::ButtonFor(profile, &pm, "PanelSettings", 18);

  // The shop (opened by code 16 at start) leads to the city map.
  SceneKit::ButtonFor(pm.TruckPanel.get(), &pm, "ShowCityMapPanel");

  // The city map starts the drive, or goes back to the shop.
  SceneKit::ButtonFor(pm.CityMapPanel.get(), &pm, "SceneTwo");
  SceneKit::ButtonFor(pm.CityMapPanel.get(), &pm, "PanelSettings", 16);
}
