#include "scenes/playone/DrivingHud.h"

#include <string>
#include <vector>

#include "game/core/PlayManager.h"
#include "platform/engine/Transform.h"
#include "platform/minimap/Minimap.h"
#include "scenes/SceneKit.h"

namespace {

GameObject* Child(GameObject* parent, const char* name) {
  Transform* t = parent ? parent->transform()->Find(name) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// An icon that shows its state by its image being enabled; unlit to begin with.
GameObject* Lamp(const std::string& name, GameObject* parent, const char* art) {
  Image* image = SceneKit::Picture(name, parent, SceneKit::Art(art));
  image->SetEnabled(false);
  return image->gameObject();
}

// Speed, distance, engine icon, the two meters and the bottom bar's parents.
void BuildGauges(PlayManager& pm, GameObject* hud) {
  GameObject* speedometer = SceneKit::Node("Speedometer", hud);
  pm.SpeedText = SceneKit::Label("SpeedText", speedometer, "0 Km/h");
  pm.DistaceText = SceneKit::Label("DistaceText", hud);
  pm.EngineStart_UI = Lamp("EngineStart_UI", hud, "engine_on");
  pm.Meter2 = SceneKit::Node("Meter2", hud);
  pm.Meter4 = SceneKit::Node("Meter4", hud);
  if (GameObject* bottom = Child(hud, "bottomUI_bottomParent")) pm.bottomUI_bottomParent = bottom->transform();
  if (GameObject* top = Child(hud, "bottomUI_topParent")) pm.bottomUI_topParent = top->transform();
}

// Gears (forward at start), handbrake, horn, lights and indicators.
void BuildControls(PlayManager& pm, GameObject* hud) {
  pm.GFI = SceneKit::Picture("GFI", hud, SceneKit::Art("gear_forward"))->gameObject();
  pm.GBI = SceneKit::Picture("GBI", hud, SceneKit::Art("gear_reverse"))->gameObject();
  pm.GBI->SetActive(false);
  for (const char* op : {"GearChange", "GoOn", "GoBack", "HandBreackButton", "HornPlay"}) SceneKit::ButtonFor(hud, &pm, op);
  // The handbrake lamp's image lit means the handbrake is on; a drive starts with it off.
  if (Image* lamp = pm.HandBrake_UI ? pm.HandBrake_UI->GetComponent<Image>() : nullptr) lamp->SetEnabled(false);

  GameObject* lights = SceneKit::ButtonFor(hud, &pm, "HeadLightClickON")->gameObject();
  pm.HeadLight_On_UI = Lamp("HeadLight_On_UI", lights, "headlight_on");
  pm.LeftIn = Lamp("LeftIn", SceneKit::ButtonFor(hud, &pm, "TurnLeft")->gameObject(), "indicator_left");
  pm.RightIn = Lamp("RightIn", SceneKit::ButtonFor(hud, &pm, "TurnRight")->gameObject(), "indicator_right");
  pm.turnBothLightOn = Lamp("turnBothLightOn", SceneKit::ButtonFor(hud, &pm, "TurnBothOn")->gameObject(), "hazard_on");
}

// The minimap on its HUD object: its camera follows the vehicle at `MapHight_T`, its plane lies at
// `MapTransform`; the size button flips full screen, then places the panel.
void BuildMinimap(PlayManager& pm) {
  pm.MapHight_T = 150.0f;
  pm.MapTransform = SceneKit::NodeAt("MapTransform", nullptr, {1500.0f, 0.0f, 1500.0f});

  auto* map = pm.MinMapObj->AddComponent<Minimap>();
  map->mapPlacement = [] {
    PlayManager* current = PlayManager::instance.get();
    GameObject* place = current ? current->MapTransform.get() : nullptr;
    return place ? place->transform() : nullptr;
  };
  map->cameraHeight = [] {
    PlayManager* current = PlayManager::instance.get();
    return current ? current->MapHight_T : 0.0f;
  };

  if (auto* panel = pm.MiniMap->GetComponent<RectTransform>()) {
    panel->anchorMin = pm.MapMin;
    panel->anchorMax = pm.MapMax;
  }
  Button* size = SceneKit::ButtonFor(pm.MiniMap.get(), map, "ToggleFullScreen");
  size->onClick.AddCall(&pm, "MapClick");
  size->gameObject()->name = "MapClickButton";
}

// The pause, settings and exit buttons in the top left corner, the driving controls along the
// bottom edge: clear of the minimap in the top right and the notices under the countdown.
void PlaceButtons(GameObject* hud) {
  std::vector<Button*> menu, controls;
  for (Button* button : SceneKit::ButtonsOn(hud)) {
    const std::string& name = button->gameObject()->name;
    const bool isMenu = name == "PanelSettings4Button" || name == "GarageToSettingsButton" || name == "ExitOnButtonButton";
    (isMenu ? menu : controls).push_back(button);
  }
  SceneKit::Arrange(menu, 3, {0.2f, 0.92f});
  SceneKit::Arrange(controls, 9, {0.5f, 0.1f}, {130.0f, 90.0f});
}

}  // namespace

void DrivingHud::Build(PlayManager& pm) {
  GameObject* hud = pm.PlayPanel.get();
  BuildGauges(pm, hud);
  BuildControls(pm, hud);
  BuildMinimap(pm);
  PlaceButtons(hud);

  // The speeding fine's text, and the page over the passengers' boarding.
  pm.SpeedFineText = SceneKit::Label("SpeedFineText", pm.FinePanel.get(), "No Mission Active Now");
  pm.PassangerBoardPanel = SceneKit::Node("PassangerBoardPanel", pm.PlayPanel->transform()->parent()->gameObject(), false);
}
