#include "game/core/PlayManager.h"

#include <algorithm>
#include <limits>

#include "game/core/PlayManagerSteps.h"
#include "game/core/WholeNumbers.h"
#include "game/jobs/Achievements.h"
#include "game/jobs/Missions.h"
#include "game/jobs/NewGameManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/minimap/Minimap.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleChange.h"

// Part of PlayManager: the driving HUD's after-frame update and per-frame checks, and binding the
// vehicle to the minimap and the chase camera.

using namespace pmsteps;

namespace {

// A shown number: rounded half to even, in the default float text.
std::string Rounded(double value) { return Format::Float(static_cast<float>(Format::RoundHalfEven(value))); }

}  // namespace

// ---- hooks

// The after-frame update of the driving HUD.
void PlayManager::LateUpdate() {
  const bool driving = SceneName() == "PlayOne";
  VehicleController* controller = DrivenController(*this);

  // 1. The engine state of the vehicle.
  if (driving && controller) EngineStartOn = controller->engineRunning;

  // 2. Engine running: its icon, unless paused; the tutorial panels close once per scene.
  Image* engineIcon = ImageOf(EngineStart_UI);
  if (EngineStartOn) {
    if (!ActiveInHierarchy(PausePanel)) {
      SetOn(EngineStart_UI, true);
      if (engineIcon) engineIcon->SetEnabled(true);
    } else if (engineIcon) {
      engineIcon->SetEnabled(false);
    }
    if (TutorialOn == 1 && !AccelActive) {
      AccelActive = true;
      TutorialSetting(0);
    }
  } else if (engineIcon) {
    // 3.
    engineIcon->SetEnabled(false);
  }

  // 4. The vehicle shop, every frame while its panel is open.
  if (ActiveInHierarchy(TruckPanel)) CheckTruckPrice();

  // 5. The rest is the driving scene's.
  if (!driving) return;

  // 6. The speedometer reads the vehicle; reversing shows as speed too.
  if (controller) speed = std::abs(controller->speed());

  // 7. and 8. need the vehicle with its controller and fittings.
  GameObject* vehicle = playerIns.get();
  if (!controller || !vehicle->GetComponent<ManagerOnTruck>()) return;
  controller->useSteeringWheel = SteeringGet && !ActiveInHierarchy(PausePanel);
  CheckMissionStatus();
  CheckCamView();
}


// ---- operations

void PlayManager::GetMapTartget() {
  if (Minimap* map = Minimap::instance.get()) map->SetTarget(GameObject::FindWithTag("Player"));
}

void PlayManager::PlayerUpdate() {
  // 1. The vehicle, on the minimap too.
  playerIns = GameObject::FindWithTag("Player");
  if (Minimap* map = Minimap::instance.get()) map->SetTarget(playerIns.get());

  // 2. The chase camera and the vehicle changer's first entry follow it.
  GameObject* vehicle = playerIns.get();
  if (SceneName() != "PlayOne" || !vehicle) return;
  if (auto* chase = FindObjectOfType<ChaseCamera>()) chase->playerVehicle = vehicle->transform();
  if (VehicleChange* changer = VehicleChange::instance.get(); changer && !changer->vehicles.empty())
    changer->vehicles.front() = vehicle->GetComponent<VehicleController>();
}

void PlayManager::CheckMissionStatus() {
  if (MissionActive) {
    GetSpeedFine();
    GetDistance();
    GetFuel();
  } else {
    GetDistance();
  }
}

void PlayManager::GetSpeedFine() {
  // 1. Above the limit: one fine per speeding episode, shown on the fine panel.
  if (speed > 100.0f) {
    if (!ActiveInHierarchy(FinePanel)) {
      if (!SpeedLimitFifty && !SpeedLimitEighty) {
        CurruntFine = 100.0f;
        Gold = Gold < 100 ? 0 : Gold - 100;
        PlayerPrefs::SetInt("MyMoney", Gold);
      }
      SpeedLimitFifty = true;
      SpeedLimitEighty = false;
      SetOn(FinePanel, true);
      ShowText(SpeedFineText, "Regular speed limit = " + Format::Float(InCityLimit) + " KMPH\nTotal Fine = " +
                                  Format::Float(CurruntFine) + " $");
    }
  } else {
    // 2. At or below it the episode is over.
    SpeedLimitFifty = false;
    SpeedLimitEighty = false;
    SetOn(FinePanel, false);
    if (Text* t = SpeedFineText.get()) t->text = "No Mission Active Now";
  }

  // 3. At 100 km/h and above, fined or not.
  Achievements::Expert(speed);
}

void PlayManager::GetDistance() {
  // 1. With a job: how far the drop place is, in metres below 250 units and km from there.
  NewGameManager* jobs = NewGameManager::instance.get();
  const Missions* job = MissionActive && jobs ? jobs->CurrentJob() : nullptr;
  const Transform* drop = job ? job->_dropPoint.get() : nullptr;
  if (job && drop && playerIns) {
    const float d = glm::distance(playerIns->transform()->position(), drop->position());
    NewDistace = d;
    const float whole = std::trunc(d);
    const bool far = d >= 250.0f;
    const float value = far ? whole / 250.0f : whole * 0.25f;
    NewDistace = value;
    ShowText(DistaceText, Rounded(value) + (far ? " km" : " m"));
  }

  // 2. Always: the speed.
  ShowText(SpeedText, Rounded(speed) + " Km/h");
}

void PlayManager::GetFuel() {
  Slider* bar = FuelSlider.get();
  if (!bar) return;
  const float v = bar->value();
  bar->SetValue(v <= bar->maxValue() ? v + Time::deltaTime : bar->maxValue());
}

void PlayManager::FullFuel() {
  if (Slider* bar = FuelSlider.get()) bar->SetValue(0.0f);
}

void PlayManager::GetDamageFine() {
  // 1. The charge for the goods' condition; above 100 it turns into a bonus.
  NewGameManager* jobs = NewGameManager::instance.get();
  const Missions* job = jobs ? jobs->CurrentJob() : nullptr;
  if (!job || !GoodsDamageSlider) return;
  GoodsDamage = job->_cashPoints * (1.0f - GoodsDamageSlider->value() / 100.0f);

  // 2.
  if (GoodsDamage != 0.0f) return;

  // 3. A damage-free job: the first only creates the counter.
  if (!PlayerPrefs::HasKey("Cautious5")) {
    PlayerPrefs::SetInt("Cautious5", 0);
    return;
  }
  PlayerPrefs::SetInt("Cautious5", WholeNumbers::SaturatedAdd(PlayerPrefs::GetInt("Cautious5"), 1));
  Achievements::Cautious5();
}

void PlayManager::CheckCamView() {
  ManagerOnTruck* fittings = DrivenFittings(*this);
  GameObject* driver = fittings ? fittings->Driver.get() : nullptr;
  Transform* bar = bottomUI.get();

  // 1. Cab view: meters off, the bottom bar up top, no driver model in the way.
  if (CameraCount == 6) {
    SetOn(Meter2, false);
    SetOn(Meter4, false);
    if (!isOpt_t && bar) {
      isOpt_t = true;
      isOpt_b = false;
      origPos = bar->localPosition();
      bar->SetParent(bottomUI_topParent.get(), true);
      bar->SetLocalScale(glm::vec3(1.0f));
      bar->SetLocalPosition({bar->localPosition().x, 0.0f, bar->localPosition().z});
    }
    if (driver && driver->activeSelf()) driver->SetActive(false);
    return;
  }

  // 2. Any other view, while the driving HUD is up: the normal layout.
  PlayManager* current = instance.get();
  if (PauseGame || !current || !ActiveInHierarchy(current->PlayPanel)) return;
  SetOn(MiniMap, true);
  SetOn(Meter2, true);
  SetOn(Meter4, true);
  if (driver && !driver->activeSelf()) driver->SetActive(true);
  if (!isOpt_b && bar) {
    isOpt_t = false;
    isOpt_b = true;
    bar->SetParent(bottomUI_bottomParent.get(), true);
    bar->SetLocalScale(glm::vec3(1.0f));
    bar->SetLocalPosition(origPos);
  }
}

void PlayManager::getDirection() { cangoreverse = !cangoreverse; }
