#include "scenes/SceneCore.h"

#include <array>
#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/Achievements.h"
#include "game/jobs/NewGameManager.h"
#include "game/layout/ScreenAdaptor.h"
#include "game/screens/UIAnimation.h"
#include "platform/tween/Tween.h"
#include "platform/engine/Transform.h"
#include "platform/media/Camera.h"
#include "scenes/AchievementTable.h"
#include "scenes/AdObjects.h"
#include "scenes/JobTable.h"
#include "scenes/MenuPages.h"
#include "scenes/PlayOneScene.h"
#include "scenes/PublisherObjects.h"
#include "scenes/SceneKit.h"
#include "scenes/playone/Vehicles.h"

namespace {

// Where a panel lies in the draw order: the canvas draws its children in creation order, later
// ones on top. The HUD and the menus' own pages lie lowest; the pages that open over them next;
// then the dim, the store and settings pages it dims, the exit menu, and the loading screen over
// everything.
enum class Layer { Base, Page, Over, Top };

// What a panel covers: nothing (taps reach what lies under it), the whole screen, or its area.
enum class Cover { None, Screen, Area };

struct NamedPanel {
  const char* name;
  Ref<GameObject> PlayManager::*field;
  Layer layer;
  Cover cover;
};

// In draw order within each layer.
constexpr std::array<NamedPanel, 23> kPanels{{
    {"PlayPanel", &PlayManager::PlayPanel, Layer::Base, Cover::None},
    {"TimerPanel", &PlayManager::TimerPanel, Layer::Base, Cover::None},
    {"MiniMap", &PlayManager::MiniMap, Layer::Base, Cover::None},
    {"MiniButton", &PlayManager::MiniButton, Layer::Base, Cover::None},
    {"MinMapObj", &PlayManager::MinMapObj, Layer::Base, Cover::None},
    {"HomeGarage", &PlayManager::HomeGarage, Layer::Base, Cover::Screen},
    {"GarageMiddlePanel", &PlayManager::GarageMiddlePanel, Layer::Base, Cover::None},
    {"ProfileBottomPanel", &PlayManager::ProfileBottomPanel, Layer::Base, Cover::None},
    {"TruckPanel", &PlayManager::TruckPanel, Layer::Base, Cover::Screen},
    {"TrailerPanel", &PlayManager::TrailerPanel, Layer::Base, Cover::None},
    {"CityMapPanel", &PlayManager::CityMapPanel, Layer::Base, Cover::Screen},
    // The header stays over the shop and the map.
    {"ProfileTopPanel", &PlayManager::ProfileTopPanel, Layer::Base, Cover::Area},
    {"FinePanel", &PlayManager::FinePanel, Layer::Page, Cover::Area},
    {"GoodsInfoPanel", &PlayManager::GoodsInfoPanel, Layer::Page, Cover::Area},
    {"JobPanel", &PlayManager::JobPanel, Layer::Page, Cover::Area},
    {"InfoPanel", &PlayManager::InfoPanel, Layer::Page, Cover::Area},
    {"GoodsPanel", &PlayManager::GoodsPanel, Layer::Page, Cover::Screen},
    {"TimeOutPanel", &PlayManager::TimeOutPanel, Layer::Page, Cover::Screen},
    {"CompletePanel", &PlayManager::CompletePanel, Layer::Page, Cover::Screen},
    {"StorePanel", &PlayManager::StorePanel, Layer::Over, Cover::Screen},
    // Its sliding page covers the screen while it is in place; the panel stays on when the page
    // has slid away in the menus.
    {"SettingPanel", &PlayManager::SettingPanel, Layer::Over, Cover::None},
    // Shown with the settings page, as its bottom bar.
    {"PausePanel", &PlayManager::PausePanel, Layer::Over, Cover::Area},
    {"LoadingScreen", &PlayManager::LoadingScreen, Layer::Top, Cover::Screen},
}};

// The vehicles, the same in every scene; vehicle 0 is owned from the first run.
constexpr std::array<const char*, 5> kTruckNames{"City Hopper", "Metro Liner", "Coach 300", "Double Decker",
                                                 "Intercity Coach"};
constexpr std::array<int, 5> kTruckPrices{0, 2500, 6000, 12000, 20000};

// Start places in front of the four stations of the driving map (a square 3000 units a side).
constexpr std::array<glm::vec3, 4> kStartPlaces{{{0, 0, -40}, {3000, 0, -40}, {3000, 0, 2960}, {0, 0, 2960}}};

// The area of a panel that covers only part of the screen.
void PlaceArea(RectTransform& rect, const std::string& name) {
  if (name == "ProfileTopPanel") {
    // A strip along the top edge.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 100.0f};
  } else if (name == "PausePanel") {
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {0.5f, 0.0f};
    rect.sizeDelta = {0.0f, 140.0f};
  } else if (name == "JobPanel") {
    // All but the top strip, where the HUD's pause, settings and exit stay in reach.
    rect.sizeDelta = {0.0f, -130.0f};
    rect.SetAnchoredPosition({0.0f, -65.0f});
  } else if (name == "InfoPanel") {
    rect.Place({0.5f, 0.5f}, {800.0f, 500.0f});
  } else if (name == "FinePanel") {
    // Notices under the countdown, clear of the HUD's buttons.
    rect.Place({0.5f, 1.0f}, {420.0f, 70.0f}, {0.0f, -110.0f});
  } else if (name == "GoodsInfoPanel") {
    rect.Place({0.5f, 1.0f}, {420.0f, 70.0f}, {0.0f, -190.0f});
  }
}

GameObject* Panel(SceneCore& core, const NamedPanel& entry) {
  GameObject* panel = SceneKit::Node(entry.name, core.canvas);
  auto* rect = panel->AddComponent<RectTransform>();
  rect->Stretch();
  if (entry.cover == Cover::Area) PlaceArea(*rect, entry.name);
  if (entry.cover != Cover::None) SceneKit::Backdrop(panel);
  core.manager->*entry.field = panel;
  return panel;
}

// The panels of one layer, each followed by what lies on it in every scene.
void BuildPanels(SceneCore& core, Layer layer) {
  PlayManager& pm = *core.manager;
  for (const NamedPanel& entry : kPanels)
    if (entry.layer == layer) Panel(core, entry);

  switch (layer) {
    case Layer::Base: {
      pm.QualityPanel = SceneKit::Node("QualityPanel", core.canvas, false);
      pm.ExitPanel = SceneKit::Node("ExitPanel", core.canvas, false);

      // Profile: name and money.
      GameObject* profile = pm.ProfileTopPanel.get();
      profile->AddComponent<ScreenAdaptor>()->openAdaptor = true;
      pm.PlayerNameText = SceneKit::Label("PlayerNameText", profile, "Guest");
      pm.GoldText = SceneKit::Label("GoldText", profile, "200");
      break;
    }
    case Layer::Page:
      pm.CityNameText = SceneKit::Label("CityNameText", pm.JobPanel.get());
      break;
    case Layer::Over:
      break;
    case Layer::Top:
      // The loading screen's first three children are its dots.
      for (int i = 0; i < 3; ++i) SceneKit::Node("LoadingDot" + std::to_string(i), pm.LoadingScreen.get(), false);
      SceneKit::ButtonFor(pm.LoadingScreen.get(), &pm, "LoadingImage");
      break;
  }
}

// The control options sit on the settings panel of every scene, drawn over its sliding page.
void BuildSettingsOptions(SceneCore& core) {
  PlayManager& pm = *core.manager;
  GameObject* settings = pm.SettingPanel.get();
  pm.SteerOn = SceneKit::Node("SteerOn", settings);
  pm.TouchOn = SceneKit::Node("TouchOn", settings, false);
  pm.AccelerometerOn = SceneKit::Node("AccelerometerOn", settings, false);
  for (int code : {13, 14, 15}) SceneKit::ButtonFor(settings, &pm, "PanelSettings", code);
  SceneKit::ButtonFor(settings, &pm, "ExitToGame");
}

void BuildCommonObjects(SceneCore& core, SceneCore::Kind kind) {
  PlayManager& pm = *core.manager;
  const bool driving = kind == SceneCore::Kind::PlayOne;

  // The handbrake lamp sits on the driving HUD; the menus keep a placeholder.
  GameObject* lampParent = driving ? pm.PlayPanel.get() : core.canvas;
  pm.HandBrake_UI = SceneKit::Picture("HandBrake_UI", lampParent, SceneKit::Art("handbrake"))->gameObject();

  // The tutorial lies over the HUD and the menus, under the pages that open over them.
  pm.TutorialPanel = SceneKit::Node("TutorialPanel", core.canvas);
  Button* tutorial = SceneKit::ButtonFor(pm.TutorialPanel.get(), &pm, "TutorialSetting", 0);
  SceneKit::Arrange({tutorial}, 1, {0.92f, 0.5f});
  pm.StartTut = SceneKit::Node("StartTut", core.canvas);
  pm.AcceleratorTut = SceneKit::Node("AcceleratorTut", core.canvas);
  pm.TrailerTut = SceneKit::Node("TrailerTut", core.canvas);
  pm.MapTut = SceneKit::Node("MapTut", core.canvas);
  pm.NewTut = SceneKit::Node("NewTut", core.canvas);

  for (std::size_t i = 0; i < kStartPlaces.size(); ++i) {
    const glm::vec3 at = driving ? kStartPlaces[i] : glm::vec3(0.0f);
    pm.SpawnPoints.push_back(SceneKit::NodeAt("SpawnPoints" + std::to_string(i), nullptr, at));
  }

  // Display models in the menus, the drivable vehicles in the driving scene; only vehicle 0 is on.
  for (std::size_t i = 0; i < kTruckNames.size(); ++i) {
    GameObject* vehicle = driving ? Vehicles::Build(static_cast<int>(i), PlayOneScene::truckMode)
                                  : SceneKit::Node("playerTruck" + std::to_string(i), nullptr, i == 0);
    vehicle->tag = "Player";
    if (driving) vehicle->transform()->SetLocalPosition(kStartPlaces[0]);
    pm.playerTruck.push_back(vehicle);
    pm.TruckName.push_back(kTruckNames[i]);
    pm.TruckPrice.push_back(kTruckPrices[i]);
  }

  pm.CurCityName.assign(PlayManager::GameCityName.begin(), PlayManager::GameCityName.end());
}

}  // namespace

void SceneCore::LayOutPages() const {
  struct Grid {
    GameObject* page;
    int columns;
    glm::vec2 anchor;
  };
  const PlayManager& pm = *manager;
  auto first = [](const std::vector<Ref<Tween>>& group) -> GameObject* {
    return group.empty() || !group.front() ? nullptr : group.front()->gameObject();
  };
  // Each page's buttons clear of the others shown with it: the settings panel's above its page's,
  // the pause bar's along the bottom, the store panel's under its sliding page's.
  const Grid grids[] = {
      {pm.HomeGarage.get(), 4, {0.5f, 0.45f}},    {pm.ProfileTopPanel.get(), 6, {0.5f, 0.5f}},
      {pm.InfoPanel.get(), 3, {0.5f, 0.3f}},      {pm.StorePanel.get(), 2, {0.5f, 0.2f}},
      {first(pages->Store), 2, {0.5f, 0.5f}},     {pm.SettingPanel.get(), 4, {0.5f, 0.75f}},
      {pm.PausePanel.get(), 4, {0.5f, 0.5f}},     {pm.TimeOutPanel.get(), 2, {0.5f, 0.4f}},
      {pm.CompletePanel.get(), 1, {0.5f, 0.3f}},  {pm.TruckPanel.get(), 1, {0.85f, 0.15f}},
      {first(pages->CityMap), 4, {0.5f, 0.45f}},  {pm.LoadingScreen.get(), 1, {0.5f, 0.2f}},
  };
  for (const Grid& grid : grids)
    if (grid.page) SceneKit::Arrange(SceneKit::ButtonsOn(grid.page), grid.columns, grid.anchor);
}

SceneCore SceneCore::Build(Kind kind) {
  SceneCore core;

  core.manager = SceneKit::Node("PlayManager")->AddComponent<PlayManager>();
  core.jobs = SceneKit::Node("NewGameManager")->AddComponent<NewGameManager>();
  core.pages = SceneKit::Node("UIAnimation")->AddComponent<UIAnimation>();

  GameObject* camera = SceneKit::Node("MainCamera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();

  // The canvas in draw order, bottom first.
  core.canvas = SceneKit::Node("Canvas");
  BuildPanels(core, Layer::Base);
  BuildCommonObjects(core, kind);
  BuildPanels(core, Layer::Page);
  MenuPages::BuildFades(core);
  BuildPanels(core, Layer::Over);
  MenuPages::Build(core, kind);
  BuildSettingsOptions(core);
  BuildPanels(core, Layer::Top);

  // The shared job table (a broken one stops the load); drop places exist only on the driving map.
  GameObject* dropPlaces = kind == Kind::PlayOne ? SceneKit::Node("DropPlaces") : nullptr;
  core.jobs->_gmMissionsLevels = JobTable::Build(dropPlaces);
  Achievements::ids = AchievementTable::Load();

  PublisherObjects::Build(core, kind);
  AdObjects::Build(kind);
  return core;
}
