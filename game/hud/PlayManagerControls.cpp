#include "game/core/PlayManager.h"

#include "game/audio/SoundManager.h"
#include "game/core/PlayManagerSteps.h"
#include "game/hud/LightManager.h"
#include "platform/engine/Log.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/VehicleChange.h"

// Part of PlayManager: the driving controls (steering modes, gears, handbrake, horn, lights,
// indicators, the minimap size).

using namespace pmsteps;

namespace {

void SetLamps(const std::vector<Ref<GameObject>>& lamps, bool on) {
  for (const auto& lamp : lamps) SetOn(lamp, on);
}

}  // namespace

void PlayManager::CheckControls() {
  // 1. A first drive stores the buttons mode and leaves the controller as the scene set it.
  if (!PlayerPrefs::HasKey("ControlsSet")) {
    PlayerPrefs::SetInt("ControlsSet", 2);
    return;
  }

  // 2. The markers of the stored mode.
  const int mode = PlayerPrefs::GetInt("ControlsSet");
  if (mode == 1 || mode == 2) {
    SetOn(SteerOn, true);
    SetOn(TouchOn, false);
    SetOn(AccelerometerOn, false);
  } else if (mode == 3) {
    SetOn(SteerOn, false);
    SetOn(TouchOn, false);
    SetOn(AccelerometerOn, true);
  } else {
    return;
  }

  // 3. The vehicle's steering switches.
  if (SceneName() != "PlayOne") return;
  if (VehicleController* controller = DrivenController(*this)) {
    controller->useSteeringWheel = mode == 1;
    controller->useTiltSteering = mode == 3;
  }
  SteeringGet = mode == 1;
}

void PlayManager::PlayGame() {
  if (VehicleChange* changer = VehicleChange::instance.get()) changer->SelectClick();
}

void PlayManager::GearChange() {
  if (ActiveInHierarchy(GFI))
    GoBack();
  else
    GoOn();
}

void PlayManager::GoOn() {
  SetOn(GBI, false);
  SetOn(GFI, true);
  GearUp = true;
}

void PlayManager::GoBack() {
  SetOn(GBI, true);
  SetOn(GFI, false);
  GearUp = false;
}

void PlayManager::HandBreackButton() {
  Image* lamp = ImageOf(HandBrake_UI);
  GameObject* vehicle = playerIns.get();
  Rigidbody* body = vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;
  if (!lamp || !body) return;
  // Freezing the position on all three axes holds the vehicle and leaves it free to turn.
  const bool on = !lamp->enabled();
  lamp->SetEnabled(on);
  body->constraints = on ? RigidbodyConstraints::FreezePosition : RigidbodyConstraints::None;
}

void PlayManager::HornPlay() {
  GameObject* vehicle = playerIns.get();
  SoundManager* sound = vehicle ? vehicle->GetComponent<SoundManager>() : nullptr;
  if (!sound) sound = SoundManager::soundInstance.get();
  if (sound) sound->PlayHorn();
  Log::Info("播放了声音");
}

void PlayManager::HeadLightClickON() {
  isLightClickOpt = !isLightClickOpt;
  VehicleController* controller = DrivenController(*this);
  if (!controller) return;
  controller->headLightsOn = !controller->headLightsOn;
  EnableImage(HeadLight_On_UI, controller->headLightsOn);
}

void PlayManager::TurnLeft() {
  turnRightOn = false;
  turnBothOn = false;
  turnLeftOn = !turnLeftOn;
  StartCoroutine(IndecatorOn());
}

void PlayManager::TurnRight() {
  turnLeftOn = false;
  turnBothOn = false;
  turnRightOn = !turnRightOn;
  StartCoroutine(IndecatorOn());
}

void PlayManager::TurnBothOn() {
  const bool b = !turnBothOn;
  turnLeftOn = b;
  turnRightOn = b;
  turnBothOn = b;
  EnableImage(turnBothLightOn, b);
  StartCoroutine(IndecatorOn());
}

Sequence PlayManager::IndecatorOn() {
  // 1. Which lamps blink is decided once, at the press.
  const bool left = turnLeftOn;
  const bool right = turnRightOn;
  if (!left && !right) co_return;

  // 2. Every blink: on for half a second, off for half a second, while the flag holds; the
  // lamps are those of the vehicle driven at that moment.
  const bool& holds = left ? turnLeftOn : turnRightOn;
  co_await WaitForSeconds{0.5f};
  for (;;) {
    for (bool on : {true, false}) {
      LightManager* lamps = playerIns ? playerIns->GetComponent<LightManager>() : nullptr;
      if (left) {
        if (lamps) SetLamps(lamps->LightLeft, on);
        EnableImage(LeftIn, on);
      }
      if (right) {
        if (lamps) SetLamps(lamps->LightRight, on);
        EnableImage(RightIn, on);
      }
      if (on) co_await WaitForSeconds{0.5f};
    }
    if (!holds) co_return;
    co_await WaitForSeconds{0.5f};
  }
}

void PlayManager::MapClick() {
  RectTransform* panel = MiniMap ? MiniMap->GetComponent<RectTransform>() : nullptr;
  Minimap* map = Minimap::instance.get();
  if (!panel || !map) return;
  if (map->isFullScreen()) {
    panel->anchorMin = glm::vec2(0.5f);
    panel->anchorMax = glm::vec2(0.5f);
  } else {
    panel->anchorMin = MapMin;
    panel->anchorMax = MapMax;
  }
}

void PlayManager::MiniMapCall() { MapClick(); }

void PlayManager::StartCameraUI() { PanelSettings(CameraCount == 1 ? 25 : 1); }
