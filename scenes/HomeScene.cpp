#include "scenes/HomeScene.h"

#include <array>
#include <string>

#include "game/camera/CamRotation.h"
#include "game/camera/CameraObliqueFrustum.h"
#include "game/camera/LookAtObject.h"
#include "game/core/PlayManager.h"
#include "game/jobs/AdjustNameMenu.h"
#include "game/jobs/MapSelection.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Transform.h"
#include "scenes/SceneCore.h"
#include "scenes/SceneKit.h"

namespace {

// The city each map point names; they lead to start places 1, 3, 0 and 2, in front of the
// stations of Frankfurt, Vienna, Budapest and Warsaw.
constexpr std::array<const char*, 4> kPointCities{"Frankfurt", "Vienna", "Budapest", "Warsaw"};

// The map page: four points, the drive, and two ways back to the shop.
void BuildCityMap(SceneCore& core) {
  PlayManager& pm = *core.manager;
  GameObject* map = core.pages->CityMap.front()->gameObject();

  // On an always-active object, so it starts with every "Home" start; the labels keep to the
  // four city names.
  GameObject* holder = SceneKit::Node("MapSelection");
  auto* selection = holder->AddComponent<MapSelection>();
  selection->showBG = SceneKit::Art("map_point_selected");
  selection->grayBG = SceneKit::Art("map_point");
  auto* names = holder->AddComponent<AdjustNameMenu>();

  // Each point is its own button: it highlights itself, then takes its start place to
  // "SpawnPoint" at once, so the city picked last is the one driven.
  for (int n = 0; n < static_cast<int>(kPointCities.size()); ++n) {
    Button* button = SceneKit::ButtonFor(map, selection, "SelectPoint", n);
    button->onClick.AddCall(&pm, "CitySelected", MapSelection::StartPlaceOf(n));
    Image* point = button->GetComponent<Image>();
    point->sprite = selection->grayBG;
    names->all_city.push_back(SceneKit::Label("MapPoint" + std::to_string(n) + "Label", button->gameObject(),
                                              kPointCities[static_cast<std::size_t>(n)]));
    selection->MapPoint.push_back(point);
  }

  // The settings page pauses this menu too, and the drive loads after a wait in game time, so the
  // drive also resumes.
  SceneKit::ButtonFor(map, &pm, "SceneTwo")->onClick.AddCall(&pm, "GameContinue");
  SceneKit::ButtonFor(map, core.pages, "CityMapToGarage");
  SceneKit::ButtonFor(map, core.pages, "MapToGarage");
}

// The camera circles the vehicle on show, the picture shifted down under the header; the name
// board faces the camera.
void BuildShowroom() {
  GameObject* camera = SceneKit::NodeAt("ShowroomCamera", nullptr, {0.0f, 3.0f, -10.0f});
  camera->AddComponent<CamRotation>();
  auto* oblique = camera->AddComponent<CameraObliqueFrustum>();
  oblique->horizOblValue = 0.0f;
  oblique->vertOblValue = 0.2f;

  SceneKit::NodeAt("NameBoard", nullptr, {0.0f, 2.5f, 3.0f})->AddComponent<LookAtObject>();
}

}  // namespace

void HomeScene::Build() {
  SceneCore core = SceneCore::Build(SceneCore::Kind::Home);
  PlayManager& pm = *core.manager;

  // The header over the shop: who plays, the money, what to select, home and settings.
  GameObject* profile = pm.ProfileTopPanel.get();
  pm.city_bus_text = SceneKit::Label("city_bus_text", profile);
  SceneKit::ButtonFor(profile, &pm, "HomeCall");
  SceneKit::ButtonFor(profile, &pm, "PanelSettings", 18);

  // The shop (opened by code 16 at start) leads to the city map, which starts the drive.
  SceneKit::ButtonFor(pm.TruckPanel.get(), core.pages, "GarageToCityMap");
  SceneKit::ButtonFor(pm.TruckPanel.get(), &pm, "WatchVideoFreeGold");
  BuildCityMap(core);

  BuildShowroom();
  core.LayOutPages();
}
