#include "scenes/SceneCore.h"

#include <array>
#include <string>

#include "game/core/PlayManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/layout/ScreenAdaptor.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/media/Camera.h"
#include "scenes/JobTable.h"
#include "scenes/MenuPages.h"
#include "scenes/PlayOneScene.h"
#include "scenes/SceneKit.h"
#include "scenes/playone/Vehicles.h"

namespace {

struct NamedPanel {
  const char* name;
  Ref<GameObject> PlayManager::*field;
};

// In the panel switch's hiding order.
constexpr std::array<NamedPanel, 23> kPanels{{
    {"PlayPanel", &PlayManager::PlayPanel},
    {"TimerPanel", &PlayManager::TimerPanel},
    {"MiniMap", &PlayManager::MiniMap},
    {"MiniButton", &PlayManager::MiniButton},
    {"GoodsPanel", &PlayManager::GoodsPanel},
    {"TimeOutPanel", &PlayManager::TimeOutPanel},
    {"PausePanel", &PlayManager::PausePanel},
    {"SettingPanel", &PlayManager::SettingPanel},
    {"InfoPanel", &PlayManager::InfoPanel},
    {"StorePanel", &PlayManager::StorePanel},
    {"CompletePanel", &PlayManager::CompletePanel},
    {"HomeGarage", &PlayManager::HomeGarage},
    {"GarageMiddlePanel", &PlayManager::GarageMiddlePanel},
    {"JobPanel", &PlayManager::JobPanel},
    {"ProfileTopPanel", &PlayManager::ProfileTopPanel},
    {"ProfileBottomPanel", &PlayManager::ProfileBottomPanel},
    {"FinePanel", &PlayManager::FinePanel},
    {"GoodsInfoPanel", &PlayManager::GoodsInfoPanel},
    {"CityMapPanel", &PlayManager::CityMapPanel},
    {"LoadingScreen", &PlayManager::LoadingScreen},
    {"MinMapObj", &PlayManager::MinMapObj},
    {"TruckPanel", &PlayManager::TruckPanel},
    {"TrailerPanel", &PlayManager::TrailerPanel},
}};

// The vehicles, the same in every scene; vehicle 0 is owned from the first run.
constexpr std::array<const char*, 5> kTruckNames{"City Hopper", "Metro Liner", "Coach 300", "Double Decker",
                                                 "Intercity Coach"};
constexpr std::array<int, 5> kTruckPrices{0, 2500, 6000, 12000, 20000};

// Start places in front of the four stations of the driving map (a square 3000 units a side).
constexpr std::array<glm::vec3, 4> kStartPlaces{{{0, 0, -40}, {3000, 0, -40}, {3000, 0, 2960}, {0, 0, 2960}}};

GameObject* Panel(SceneCore& core, const NamedPanel& entry) {
  GameObject* panel = SceneKit::Node(entry.name, core.canvas);
  panel->AddComponent<RectTransform>();
  core.manager->*entry.field = panel;
  return panel;
}

void BuildPanels(SceneCore& core) {
  PlayManager& pm = *core.manager;
  for (const NamedPanel& entry : kPanels) Panel(core, entry);

  // The loading screen's first three children are its dots.
  for (int i = 0; i < 3; ++i) SceneKit::Node("LoadingDot" + std::to_string(i), pm.LoadingScreen.get(), false);
  SceneKit::ButtonFor(pm.LoadingScreen.get(), &pm, "LoadingImage");

  pm.QualityPanel = SceneKit::Node("QualityPanel", core.canvas, false);
  pm.ExitPanel = SceneKit::Node("ExitPanel", core.canvas, false);

  // The control options sit on the settings page of every scene.
  GameObject* settings = pm.SettingPanel.get();
  pm.SteerOn = SceneKit::Node("SteerOn", settings);
  pm.TouchOn = SceneKit::Node("TouchOn", settings, false);
  pm.AccelerometerOn = SceneKit::Node("AccelerometerOn", settings, false);
  for (int code : {13, 14, 15}) SceneKit::ButtonFor(settings, &pm, "PanelSettings", code);
  SceneKit::ButtonFor(settings, &pm, "ExitToGame");

  // Profile: name and money.
  GameObject* profile = pm.ProfileTopPanel.get();
  profile->AddComponent<ScreenAdaptor>()->openAdaptor = true;
  pm.PlayerNameText = SceneKit::Label("PlayerNameText", profile, "Guest");
  pm.GoldText = SceneKit::Label("GoldText", profile, "200");

  pm.CityNameText = SceneKit::Label("CityNameText", pm.JobPanel.get());
}

void BuildCommonObjects(SceneCore& core, SceneCore::Kind kind) {
  PlayManager& pm = *core.manager;
  const bool driving = kind == SceneCore::Kind::PlayOne;

  // The handbrake lamp sits on the driving HUD; the menus keep a placeholder.
  GameObject* lampParent = driving ? pm.PlayPanel.get() : core.canvas;
  pm.HandBrake_UI = SceneKit::Picture("HandBrake_UI", lampParent, SceneKit::Art("handbrake"))->gameObject();

  pm.TutorialPanel = SceneKit::Node("TutorialPanel", core.canvas);
  SceneKit::ButtonFor(pm.TutorialPanel.get(), &pm, "TutorialSetting", 0);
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

SceneCore SceneCore::Build(Kind kind) {
  SceneCore core;

  core.manager = SceneKit::Node("PlayManager")->AddComponent<PlayManager>();
  core.jobs = SceneKit::Node("NewGameManager")->AddComponent<NewGameManager>();
  core.pages = SceneKit::Node("UIAnimation")->AddComponent<UIAnimation>();

  GameObject* camera = SceneKit::Node("MainCamera");
  camera->tag = "MainCamera";
  camera->AddComponent<Camera>();

  core.canvas = SceneKit::Node("Canvas");
  BuildPanels(core);
  BuildCommonObjects(core, kind);
  MenuPages::Build(core, kind);

  // The shared job table (a broken one stops the load); drop places exist only on the driving map.
  GameObject* dropPlaces = kind == Kind::PlayOne ? SceneKit::Node("DropPlaces") : nullptr;
  core.jobs->_gmMissionsLevels = JobTable::Build(dropPlaces);

  return core;
}
