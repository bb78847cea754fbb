#include "scenes/HomeScene.h"

#include <array>
#include <string>

#include "game/camera/CamRotation.h"
#include "game/camera/CameraObliqueFrustum.h"
#include "game/camera/LookAtObject.h"
#include "game/core/PlayManager.h"
#include "game/core/TruckConfig.h"
#include "game/jobs/AdjustNameMenu.h"
#include "game/jobs/MapSelection.h"
#include "game/screens/UIAnimation.h"
#include "platform/media/Renderer.h"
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

// A layer over the whole shop page that lets taps through to what lies under it.
GameObject* Layer(const std::string& name, GameObject* parent) {
  GameObject* layer = SceneKit::Node(name, parent);
  SceneKit::Rect(layer)->Stretch();
  return layer;
}

void Place(Button* button, const glm::vec2& anchor, const glm::vec2& size = {160.0f, 70.0f}) {
  SceneKit::Rect(button->gameObject())->Place(anchor, size);
}

// The stat bars on the left of the page, each with its row of five pips beside it.
void BuildStats(GameObject* panel) {
  GameObject* stats = Layer("TruckStats", panel);
  auto* config = stats->AddComponent<TruckConfig>();
  struct Row {
    const char* name;
    Ref<Image> TruckConfig::*bar;
    std::vector<Ref<GameObject>> TruckConfig::*pips;
  };
  const Row rows[] = {{"speed", &TruckConfig::speed_img, &TruckConfig::speed},
                      {"pickup", &TruckConfig::pickup_img, &TruckConfig::pickup},
                      {"handling", &TruckConfig::handle_img, &TruckConfig::handling}};
  for (int r = 0; r < 3; ++r) {
    const Row& row = rows[r];
    const float y = 0.62f - 0.1f * static_cast<float>(r);
    Image* bar = SceneKit::Picture(std::string(row.name) + "_img", stats, SceneKit::Art("stat_bar"));
    SceneKit::Rect(bar->gameObject())->Place({0.15f, y}, {220.0f, 24.0f});
    config->*row.bar = bar;
    for (int i = 0; i < 5; ++i) {
      Image* pip = SceneKit::Picture(std::string(row.name) + std::to_string(i), stats, SceneKit::Art("stat_pip"));
      SceneKit::Rect(pip->gameObject())->Place({0.27f, y}, {16.0f, 16.0f}, {20.0f * static_cast<float>(i), 0.0f});
      (config->*row.pips).push_back(pip->gameObject());
    }
  }
  config->SpeedL = 5;
  config->PickupL = 5;
  config->HandlingL = 5;
}

// The not-enough-money prompt: a dim over the shop that takes its taps, whose child 4 is the
// popup itself, with the way to the store and a close.
void BuildNoCoinPrompt(PlayManager& pm, GameObject* panel) {
  GameObject* prompt = Layer("NoCoinPromptPanel", panel);
  prompt->SetActive(false);
  SceneKit::Backdrop(prompt)->sprite = SceneKit::Art("dim");
  for (int i = 0; i < 4; ++i) SceneKit::Node("NoCoinPromptPart" + std::to_string(i), prompt);
  GameObject* popup = SceneKit::Node("NoCoinPopup", prompt, false);
  SceneKit::Rect(popup)->Place({0.5f, 0.5f}, {600.0f, 320.0f});
  SceneKit::Backdrop(popup);
  SceneKit::Label("NoCoinText", popup, "Not enough money");
  Place(SceneKit::ButtonFor(popup, &pm, "PromptToStore"), {0.3f, 0.2f});
  GameObject* closer = SceneKit::Node("NoCoinCloseButton", popup);
  closer->AddComponent<RectTransform>();
  closer->AddComponent<Image>();
  auto* close = closer->AddComponent<Button>();
  Ref<GameObject> dim(prompt);
  close->onClick.AddListener([dim] {
    if (GameObject* d = dim.get()) d->SetActive(false);
  });
  Place(close, {0.7f, 0.2f});
  pm.NoCoinPromptPanel = prompt;
}

// The vehicle shop (opened by code 16 at start): the vehicle shown with its name, price and
// stats, the steps through the five, buying, and the drive, which only an owned vehicle has.
// The free-money video grants nothing, and no button adds money by itself.
void BuildShop(SceneCore& core) {
  PlayManager& pm = *core.manager;
  GameObject* panel = pm.TruckPanel.get();

  pm.NameText = SceneKit::Label("NameText", panel);
  SceneKit::Rect(pm.NameText->gameObject())->Place({0.5f, 0.8f}, {400.0f, 50.0f});
  pm.PriceText = SceneKit::Label("PriceText", panel);
  SceneKit::Rect(pm.PriceText->gameObject())->Place({0.5f, 0.72f}, {400.0f, 40.0f});
  BuildStats(panel);

  // The steps sit low on both edges, clear of the tutorial's button at mid-height.
  GameObject* steps = Layer("TruckSteps", panel);
  Place(SceneKit::ButtonFor(steps, &pm, "TruckPrev"), {0.08f, 0.3f}, {110.0f, 110.0f});
  Place(SceneKit::ButtonFor(steps, &pm, "TruckNext"), {0.92f, 0.3f}, {110.0f, 110.0f});
  Place(SceneKit::ButtonFor(steps, &pm, "WatchVideoFreeGold"), {0.15f, 0.15f});

  GameObject* buy = Layer("BuyInGarage", panel);
  pm.BuyInGarage = buy;
  Button* buyButton = SceneKit::ButtonFor(buy, &pm, "BuyTruck");
  Place(buyButton, {0.5f, 0.15f}, {220.0f, 80.0f});
  pm.PriceTextButton = SceneKit::Label("PriceTextButton", buyButton->gameObject(), "Buy")->gameObject();

  // The drive opens the city map, which carries the start.
  Button* drive = SceneKit::ButtonFor(panel, core.pages, "GarageToCityMap");
  drive->gameObject()->name = "DriveButton";
  pm.DriveButton = drive;

  // Last, so it lies over everything on the page.
  BuildNoCoinPrompt(pm, panel);
}

// The five display models stand where the showroom camera circles; only the chosen one is on.
void BuildDisplayModels(PlayManager& pm) {
  for (std::size_t i = 0; i < pm.playerTruck.size(); ++i) {
    GameObject* model = SceneKit::Node("ShowroomModel" + std::to_string(i), pm.playerTruck[i].get());
    model->AddComponent<Renderer>()->localBounds = Bounds{glm::vec3(0.0f, 1.6f, 0.0f), glm::vec3(2.5f, 3.2f, 12.0f)};
  }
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

  BuildShop(core);
  BuildCityMap(core);

  BuildShowroom();
  BuildDisplayModels(pm);
  core.LayOutPages();
}
