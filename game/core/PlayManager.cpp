#include "game/core/PlayManager.h"

#include <algorithm>
#include <limits>

#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "ads/networks/chart_Ads.h"
#include "ads/promo/Sprite_Saver.h"
#include "ads/publisher/DravoSdk.h"
#include "game/audio/SoundManager.h"
#include "game/hud/LightManager.h"
#include "game/jobs/MissionButtonScript.h"
#include "game/jobs/NewGameManager.h"
#include "game/passengers/ManagerOnTruck.h"
#include "game/jobs/TImerScript.h"
#include "game/layout/DeviceUtil.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/media/Camera.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapItem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/VehicleChange.h"
#include "platform/vehicle/VehicleController.h"

namespace {

constexpr int kGarage = 0;
constexpr int kPlayOne = 1;
constexpr int kHome = 2;

std::string SceneName() { return SceneManager::GetActiveScene().name; }
bool InMenu() { return SceneName() == "Home" || SceneName() == "garage"; }

void SetOn(const Ref<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

void SetText(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->text = text;
}

// A stored index that another scene wrote: outside this scene's array it falls back to entry 0,
// or to nothing when the array is empty; the stored key itself is left alone.
template <class C>
long long UsableIndex(const C& array, long long stored) {
  if (InRange(array, stored)) return stored;
  return array.empty() ? -1 : 0;
}

template <class T>
T* Entry(const std::vector<Ref<T>>& array, long long index) {
  return InRange(array, index) ? array[static_cast<std::size_t>(index)].get() : nullptr;
}

// A stored counter plus one, added wide so that a value at the top of the int range stays there
// instead of wrapping.
int CountedUp(int stored) {
  return static_cast<int>(std::min<long long>(static_cast<long long>(stored) + 1, std::numeric_limits<int>::max()));
}

// A read of a key that is written with its default when it is missing.
int StoredOrDefault(const char* key, int defaultValue) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, defaultValue);
  return PlayerPrefs::GetInt(key);
}

void FacebookInterstitial() {
  Log::Info("admob ads");
  if (FacebookAdManagerInt* ads = FacebookAdManagerInt::Instance()) ads->ShowInterstitial();
}

// The 23 panels every panel-switch call hides, in order.
using PanelField = Ref<GameObject> PlayManager::*;
constexpr PanelField kHiddenPanels[] = {
    &PlayManager::PlayPanel,       &PlayManager::TimerPanel,         &PlayManager::MiniMap,
    &PlayManager::MiniButton,      &PlayManager::GoodsPanel,         &PlayManager::TimeOutPanel,
    &PlayManager::PausePanel,      &PlayManager::SettingPanel,       &PlayManager::InfoPanel,
    &PlayManager::StorePanel,      &PlayManager::CompletePanel,      &PlayManager::HomeGarage,
    &PlayManager::GarageMiddlePanel, &PlayManager::JobPanel,         &PlayManager::ProfileTopPanel,
    &PlayManager::ProfileBottomPanel, &PlayManager::FinePanel,       &PlayManager::GoodsInfoPanel,
    &PlayManager::CityMapPanel,    &PlayManager::LoadingScreen,      &PlayManager::MinMapObj,
    &PlayManager::TruckPanel,      &PlayManager::TrailerPanel,
};
static_assert(std::size(kHiddenPanels) == 23);

}  // namespace

// ---- driving HUD and controls: reaching the vehicle and the HUD objects
namespace {

VehicleController* DrivenController(const PlayManager& pm) {
  GameObject* vehicle = pm.playerIns.get();
  return vehicle ? vehicle->GetComponent<VehicleController>() : nullptr;
}

ManagerOnTruck* DrivenFittings(const PlayManager& pm) {
  GameObject* vehicle = pm.playerIns.get();
  return vehicle ? vehicle->GetComponent<ManagerOnTruck>() : nullptr;
}

bool ActiveInHierarchy(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o && o->activeInHierarchy();
}

Image* ImageOf(const Ref<GameObject>& object) {
  GameObject* o = object.get();
  return o ? o->GetComponent<Image>() : nullptr;
}

void EnableImage(const Ref<GameObject>& object, bool on) {
  if (Image* image = ImageOf(object)) image->SetEnabled(on);
}

// Writes a label only when its text changes, so a steady HUD costs no string work.
void ShowText(const Ref<Text>& label, const std::string& text) {
  Text* t = label.get();
  if (t && t->text != text) t->text = text;
}

// A shown number: rounded half to even, in the default float text.
std::string Rounded(double value) { return Format::Float(static_cast<float>(Format::RoundHalfEven(value))); }

void SetLamps(const std::vector<Ref<GameObject>>& lamps, bool on) {
  for (const auto& lamp : lamps) SetOn(lamp, on);
}

}  // namespace

// ---- stations, job board and job acceptance: pick points and the held vehicle
namespace {

// A pick point and its minimap icon are shown and hidden together.
void ShowPickPoint(GameObject* point, bool on) {
  if (!point) return;
  point->SetActive(on);
  if (MinimapItem* icon = point->GetComponent<MinimapItem>()) on ? icon->ShowItem() : icon->HideItem();
}

// The body of the scene's current vehicle, which the station, acceptance and start hold.
Rigidbody* HeldBody() {
  PlayManager* pm = PlayManager::instance.get();
  GameObject* vehicle = pm ? pm->playerIns.get() : nullptr;
  return vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;
}

}  // namespace

// ---- hooks

void PlayManager::Awake() {
  DeviceUtil::Init();

  instance = this;
  GearUp = true;

  for (std::size_t i = 0; i < TruckPrice.size(); ++i) {
    const int stored = PlayerPrefs::GetInt("Truck" + std::to_string(i), -1);
    if (stored != -1) TruckPrice[i] = stored;
  }

  if (bottomUI) origPos = bottomUI->localPosition();
}

void PlayManager::Start() {
  // 1. No exit page and no loading screen over a fresh scene.
  SetOn(ExitPanel, false);
  SetOn(LoadingScreen, false);

  // 2. The handbrake lamp is always there, unlit.
  if (HandBrake_UI && !HandBrake_UI->activeSelf()) {
    HandBrake_UI->SetActive(true);
    if (auto* image = HandBrake_UI->GetComponent<Image>()) image->SetEnabled(false);
  }

  // 3. The scene kind the loader stored.
  ActiveScene = StoredOrDefault("ThisScene", kGarage);

  // 4. The chosen start place.
  const int spawn = StoredOrDefault("SpawnPoint", 0);
  if (GameObject* place = Entry(SpawnPoints, UsableIndex(SpawnPoints, spawn))) SpawnPoint = place;

  // 5. Panels by the stored scene kind.
  PanelSettings(ActiveScene == kHome ? 16 : ActiveScene == kPlayOne ? 1 : 0);

  // 6. Panels by the scene actually loaded; this call decides what stays shown.
  const std::string scene = SceneName();
  PanelSettings(scene == "Home" ? 16 : scene == "garage" ? 0 : 1);

  // 7. The chosen vehicle.
  CurrentTruck = StoredOrDefault("ThisTruck", 0);

  // 8. The tutorial flag; a first run stores the construction value.
  if (PlayerPrefs::HasKey("Tutorial"))
    TutorialOn = PlayerPrefs::GetInt("Tutorial");
  else
    PlayerPrefs::SetInt("Tutorial", TutorialOn);

  // 9. The vehicle on show.
  playerIns = GameObject::FindWithTag("Player");

  // 10. The chosen vehicle on, and the minimap on it.
  CurrentSelectTruck();
  GetMapTartget();

  // 11. Running.
  Time::timeScale = 1.0f;
  PauseGame = false;

  // 12. The vehicle bound, the profile shown.
  PlayerUpdate();
  GetPlayerProfile();

  // 13. Who is playing: the garage asks the achievement service, the shop shows the stored name.
  if (scene == "garage") {
    Ref<PlayManager> self(this);
    Social::Authenticate([self](bool) {
      if (PlayManager* pm = self.get()) pm->OnSignedIn();
    });
  } else if (scene == "Home") {
    PlayerName = PlayerPrefs::GetString("name");
    SetText(PlayerNameText, PlayerName);
  }

  // 14.
  AccelActive = false;

  // 15. The driving scene: every pick point on, the vehicle at its start place.
  if (scene == "PlayOne") {
    PickPointActive(0, 1);
    PlaceAtSpawn(PlayerPrefs::GetInt("SpawnPoint"));
  }

  // 16.
  SpeedLimitFifty = false;
  SpeedLimitEighty = false;

  // 17. The job board of the current city.
  JobStatus();

  // 18.
  if (scene == "Home") SetText(city_bus_text, "Select  Bus");
}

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

  // 4. The vehicle shop's refresh while its panel is open joins here with the shop.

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

// ---- scene flow

void PlayManager::SceneTwo() {
  StoreScene(kPlayOne);

  SetOn(LoadingScreen, true);
  LoadingImage();

  // A menu always starts the drive with the city preview; a retry keeps the choice.
  if (InMenu()) StorePreview(1);

  StartCoroutine(LoadLevelOneAfter(1.0f));

  Log::Info("admob ads");
  if (AdmobManagerInt* ads = AdmobManagerInt::Instance()) ads->ShowAdmobInt();
}

void PlayManager::Retry() { SceneTwo(); }

void PlayManager::SceneThree() {
  if (chart_Ads* chart = chart_Ads::chart_AdsInstance.get()) chart->ShowAds();
  SceneThree_next();
  FacebookInterstitial();
}

void PlayManager::SceneThree_next() {
  // Added wide: a stored value at the top of the int range goes back to 0 like any other above 1.
  const long long pauseRetry = static_cast<long long>(PlayerPrefs::GetInt("PauseRetry")) + 1;
  PlayerPrefs::SetInt("PauseRetry", pauseRetry > 1 ? 0 : static_cast<int>(pauseRetry));

  StoreScene(kHome);

  if (SceneName() == "PlayOne") MissionActive = false;

  SetOn(LoadingScreen, true);
  LoadingImage();

  StorePreview(InMenu() ? 1 : 0);

  SceneManager::LoadScene(kHome);
}

void PlayManager::HomeCall() {
  LeaveForGarage();

  SetOn(LoadingScreen, true);
  LoadingImage();
  SceneManager::LoadSceneAsync(kGarage);

  FacebookInterstitial();
}

void PlayManager::HomeCallLevelcomp() {
  LeaveForGarage();

  // The dots and the load wait 1 s; the ad call does not.
  SetOn(LoadingScreen, true);
  StartCoroutine(LoadLevelAfter(1.0f));

  FacebookInterstitial();
}

// The steps both ways home share: running again, the garage stored, the page fading out.
void PlayManager::LeaveForGarage() {
  Time::timeScale = 1.0f;
  PauseGame = false;

  StoreScene(kGarage);
  if (UIAnimation* pages = UIAnimation::instance.get())
    if (Tween* fade = pages->FadePanel.get()) fade->PlayBackwards();
}

void PlayManager::LoadingImage() { StartCoroutine(LoadingDots()); }

Sequence PlayManager::LoadLevelAfter(float f) {
  co_await WaitForSeconds{f};
  LoadingImage();
  SceneManager::LoadSceneAsync(kGarage);
}

Sequence PlayManager::LoadLevelOneAfter(float f) {
  co_await WaitForSeconds{f};
  SceneManager::LoadScene(kPlayOne);
}

void PlayManager::ExitToGame() {
  // 1. The exit page goes, the driving controls come back.
  SetOn(ExitPanel, false);
  for (const auto& ui : playUIs) SetOn(ui, true);

  // 2. The page that was under the exit menu.
  UIAnimation* pages = UIAnimation::instance.get();
  if (pages) {
    switch (pages->screenNum) {
      case 0: pages->StoreToGarage(); break;
      case 1: pages->GarageToStore(); break;
      case 2: pages->StoreToGarage(); break;
      case 3: pages->GarageToCityMap(); break;
      case 4: pages->GameToJobPage(); break;
      case 5: pages->CompleteJob(); break;
      default: break;
    }
  }

  // 3. The fade behind the menu goes and the exit menu slides away.
  if (pages) {
    if (Tween* fade = pages->FadeSettingPanel.get()) {
      fade->gameObject()->SetActive(false);
      fade->PlayBackwards();
    }
    for (const auto& page : pages->ExitMenu)
      if (Tween* t = page.get()) t->PlayBackwards();
  }

  // 4. The on-screen wheel steers again when it is the chosen control.
  if (SceneName() == "PlayOne" && PlayerPrefs::GetInt("ControlsSet") == 1) SteeringGet = true;

  // 5. Running.
  Time::timeScale = 1.0f;
  PauseGame = false;

  // 6.
  FacebookInterstitial();
}

void PlayManager::GameContinue() {
  Time::timeScale = 1.0f;
  PauseGame = false;
}

void PlayManager::GetPlayerProfile() {
  PlayerName = PlayerPrefs::HasKey("PlayerName") ? PlayerPrefs::GetString("PlayerName") : "Guest";
  SetText(PlayerNameText, PlayerName);
  GetGold();
}

void PlayManager::TutorialSetting(int /*num*/) {
  SetOn(TutorialPanel, false);
  SetOn(StartTut, false);
  SetOn(AcceleratorTut, false);
  SetOn(TrailerTut, false);
  SetOn(MapTut, false);
  SetOn(NewTut, false);
}

void PlayManager::ShowCityMapPanel() {
  SetOn(CityMapPanel, true);
  SetText(city_bus_text, "Select  City");
}

void PlayManager::ResetSaveData() {
  PlayerPrefs::DeleteAll();
  Log::Info("Data Reset Done");
}

void PlayManager::SaveDataCheck() {
  // Only asks; nothing acts on the answer.
  for (const char* key : {"MyMoney", "Tutorial", "Truck0", "Truck1", "Truck2", "Truck3"})
    static_cast<void>(PlayerPrefs::HasKey(key));
}

void PlayManager::QuitGame() { PlayerPrefs::SetInt("ChartBoostOn", 1); }

void PlayManager::Gamelink() {
  if (Sprite_Saver* holder = Sprite_Saver::_Instance.get()) Application::OpenURL(holder->s1Link);
}

void PlayManager::MoreGames(std::string AppLink) { Application::OpenURL(AppLink); }

void PlayManager::SceneOne() {
  Camera* camera = Camera::main();
  if (!camera) return;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::black();
}

// ---- panel switch

void PlayManager::PanelSettings(int Num) {
  HideAllPanels();

  switch (Num) {
    case 0:  // garage menu
      SetOn(HomeGarage, true);
      SetOn(GarageMiddlePanel, true);
      SetOn(ProfileTopPanel, true);
      SetOn(ProfileBottomPanel, true);
      break;

    case 1:  // driving HUD
      if (TutorialOn == 1) TutorialSetting(0);
      SetOn(QualityPanel, MissionActive);
      SetOn(MinMapObj, true);
      SetOn(PlayPanel, true);
      SetOn(TimerPanel, true);
      SetOn(MiniMap, true);
      break;

    case 4:  // pause
      Time::timeScale = 0.0f;
      PauseGame = true;
      SetOn(SettingPanel, true);
      SetOn(PausePanel, true);
      break;

    case 5:
      SetOn(SettingPanel, true);
      PublisherInterstitial();
      break;

    case 6:
      Time::timeScale = 0.0f;
      SetOn(TimeOutPanel, true);
      PublisherInterstitial();
      break;

    case 7:
      Time::timeScale = 0.0f;
      SetOn(GoodsPanel, true);
      break;

    case 8:
      if (UIAnimation* pages = UIAnimation::instance.get()) pages->CompleteJob();
      break;

    case 9:
      SetOn(JobPanel, true);
      break;

    case 10:
      SetOn(StorePanel, true);
      break;

    case 11:  // info page toggles over the garage menu
      InfoPanelON = !InfoPanelON;
      SetOn(InfoPanel, InfoPanelON);
      SetOn(GarageMiddlePanel, true);
      SetOn(HomeGarage, true);
      SetOn(ProfileTopPanel, true);
      SetOn(ProfileBottomPanel, true);
      break;

    case 13:  // steering wheel
      PlayerPrefs::SetInt("ControlsSet", 1);
      ShowControlsPage();
      SetOn(SteerOn, false);
      SetOn(TouchOn, true);
      SetOn(AccelerometerOn, false);
      if (SceneName() == "PlayOne") {
        if (VehicleController* controller = DrivenController(*this)) {
          controller->useTiltSteering = false;
          controller->useSteeringWheel = true;
        }
        if (shache) shache->transform()->SetLocalPosition({400.0f, shache->transform()->localPosition().y, shache->transform()->localPosition().z});
        SteeringGet = true;
      }
      break;

    case 14:  // buttons
      PlayerPrefs::SetInt("ControlsSet", 2);
      ShowControlsPage();
      if (shache) shache->transform()->SetLocalPosition({400.0f, shache->transform()->localPosition().y, shache->transform()->localPosition().z});
      SetOn(SteerOn, true);
      SetOn(TouchOn, false);
      SetOn(AccelerometerOn, false);
      if (SceneName() == "PlayOne")
        if (VehicleController* controller = DrivenController(*this)) {
          controller->useSteeringWheel = false;
          controller->useTiltSteering = false;
        }
      SteeringGet = false;
      break;

    case 15:  // tilt
      PlayerPrefs::SetInt("ControlsSet", 3);
      ShowControlsPage();
      SetOn(SteerOn, false);
      SetOn(TouchOn, false);
      SetOn(AccelerometerOn, true);
      if (SceneName() == "PlayOne") {
        if (VehicleController* controller = DrivenController(*this)) controller->useTiltSteering = true;
        if (shache) shache->transform()->SetLocalPosition({-500.0f, shache->transform()->localPosition().y, shache->transform()->localPosition().z});
      }
      break;

    case 16:
      SetOn(ProfileTopPanel, true);
      if (SceneName() == "Home") TruckPanelC();
      break;

    case 18:
      SetOn(SettingPanel, true);
      break;

    case 19:  // goods lost
      if (!MissionActive) {
        Time::timeScale = 1.0f;
        SetOn(QualityPanel, false);
      } else if (GoodsDamageSlider && GoodsDamageSlider->value() <= 0.0f) {
        Time::timeScale = 0.0f;
        SteeringGet = false;
        SetOn(QualityPanel, true);
        PublisherInterstitial();
      }
      SetOn(GoodsPanel, true);
      ShowHud();
      break;

    case 20:  // time out
      if (MissionActive) {
        Time::timeScale = 0.0f;
        SetOn(QualityPanel, true);
      } else {
        Time::timeScale = 1.0f;
        SetOn(QualityPanel, false);
      }
      SetOn(TimeOutPanel, true);
      PublisherInterstitial();
      ShowHud();
      break;

    case 22:  // resume with half the clock bar back
      Time::timeScale = 1.0f;
      if (FuelSlider) FuelSlider->SetValue(FuelSlider->value() + FuelSlider->maxValue() * 0.5f);
      [[fallthrough]];
    case 21:  // resume after time-out
      SetOn(QualityPanel, MissionActive);
      ShowHud();
      break;

    case 23: {  // resume with the job's seconds loaded as minutes
      Time::timeScale = 1.0f;
      NewGameManager* jobs = NewGameManager::instance.get();
      Missions* job = jobs ? jobs->CurrentJob() : nullptr;
      if (TImerScript* timer = TImerScript::instance.get(); timer && job) timer->minutes = job->_timers * 0.25f;
      SetOn(QualityPanel, MissionActive);
      ShowHud();
      break;
    }

    case 24:
      SetOn(CityMapPanel, true);
      break;

    case 26:
      SetOn(LoadingScreen, true);
      break;

    default:  // 2, 3, 12, 17, 25 and anything else: every panel stays hidden
      break;
  }
}

// ---- start-city map

void PlayManager::CitySelected(int num) {
  if (GameObject* place = Entry(SpawnPoints, num)) SpawnPoint = place;
  PlayerPrefs::SetInt("SpawnPoint", num);
}

// ---- operations of later parts

std::string PlayManager::GetCurCityName(const std::string& _name) {
  for (const auto& city : GameCityName)
    if (_name == city) return city;
  return GameCityName[0];
}

void PlayManager::JobStatus() {
  NewGameManager* jobs = NewGameManager::instance.get();
  if (!jobs) return;
  const int c = jobs->_currentCityNo;

  // 1. Each row's trailer picture.
  for (std::size_t i = 0; i < CourierCompany.size(); ++i) {
    const Missions* job = jobs->Job(c, static_cast<int>(i));
    Image* picture = Entry(TrailerImage, static_cast<long long>(i));
    if (job && picture && InRange(TrailerSprite, job->_trailerIndex))
      picture->sprite = TrailerSprite[static_cast<std::size_t>(job->_trailerIndex)];
  }

  // 2. Each row's texts; a row without a job in the table stays as it is.
  for (std::size_t i = 0; i < CourierCompany.size(); ++i) {
    const Missions* job = jobs->Job(c, static_cast<int>(i));
    if (!job) continue;
    const auto row = static_cast<long long>(i);
    if (Text* t = Entry(CourierCompany, row)) t->text = GetCurCityName(job->CouriorCity);
    if (Text* t = Entry(CourierName, row)) t->text = GetCurCityName(job->CityName);
    if (Text* t = Entry(CourierType, row)) t->text = job->CouriorType;
    if (Text* t = Entry(TypeName, row)) t->text = GetCurCityName(job->CouriorCity);
    if (Text* t = Entry(CourierDest, row)) t->text = job->ShowDistance;
    if (Text* t = Entry(CourierTime, row)) t->text = job->ShowTime;
    if (Text* t = Entry(CostText, row)) t->text = "$" + Format::Float(job->_cashPoints);
    if (MissionButtonScript* r = Entry(missionButArray, row)) r->missionkey = static_cast<float>(job->_keyIndex);
  }

  // 3. The station's name.
  if (!InRange(CurCityName, c)) return;
  CityName = GetCurCityName(CurCityName[static_cast<std::size_t>(c)]);
  SetText(CityNameText, "BUS STATION - " + CityName);
}

void PlayManager::PickPointActive(int num, int done) {
  if (done == 0) {
    for (const auto& point : PickPoints) ShowPickPoint(point, false);
    ShowPickPoint(Entry(PickPoints, num), true);
  } else {
    for (const auto& point : PickPoints) ShowPickPoint(point, true);
  }
}

void PlayManager::SpawnOnStart() {
  const int s = PlayerPrefs::GetInt("SpawnPoint");

  if (playerIns)
    if (GameObject* vehicle = Entry(playerTruck, DrivenTruck())) playerIns = vehicle;
  if (SpawnPoint)
    if (GameObject* place = Entry(SpawnPoints, UsableIndex(SpawnPoints, s))) SpawnPoint = place;

  PlaceAtSpawn(s);

  // In the driving scene the vehicle stands still for a second at its new place.
  if (SceneName() == "PlayOne") {
    PlayerHolt();
    Time::timeScale = 1.0f;
    PanelSettings(1);
    Invoke("PlayerHoltGo", 1.0f);
  }
}

void PlayManager::GetGold() {
  Gold = StoredOrDefault("MyMoney", 200);
  SetText(GoldText, std::to_string(Gold));
}

void PlayManager::CurrentSelectTruck() {
  // 1. Only the chosen vehicle is on; a stored choice this scene lacks shows vehicle 0.
  for (const auto& vehicle : playerTruck) SetOn(vehicle, false);
  PlayerPrefs::SetInt("ThisTruck", CurrentTruck);
  if (GameObject* chosen = Entry(playerTruck, DrivenTruck())) chosen->SetActive(true);

  // 2.
  playerIns = GameObject::FindWithTag("Player");
}

int PlayManager::DrivenTruck() const { return InRange(playerTruck, CurrentTruck) ? CurrentTruck : 0; }

void PlayManager::TruckPanelC() {
  if (TruckPanel && TruckPanel->activeInHierarchy()) {
    PanelSettings(1);
    return;
  }
  SetOn(TruckPanel, true);
  if (SceneName() != "Home") SpawnOnStart();
}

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

// ---- stations, job board and job acceptance

void PlayManager::MissionPanelActivate() {
  SteeringGet = false;
  if (JobPanel && JobPanel->activeInHierarchy()) return;
  SetOn(MiniMap, false);
  SetOn(MiniButton, false);
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->GameToJobPage();
}

void PlayManager::PickPointsActive() {
  for (const auto& point : PickPoints) SetOn(point, true);
}

void PlayManager::MissionSelectActive(bool active) {
  if (!CoachBusActive) return;
  for (const auto& station : MissionTrigger) SetOn(station, active);
}

void PlayManager::DeclineMission() {
  // 1. Running again, the vehicle released.
  Time::timeScale = 1.0f;
  PlayerHoltGo();

  // 2. A page that was up gives the station back after a while.
  if (JobPanel && JobPanel->activeInHierarchy()) {
    SetOn(MiniMap, true);
    StartCoroutine(MissionTriggerActive());
  }

  // 3. The on-screen wheel steers again when it is the chosen control.
  if (PlayerPrefs::GetInt("ControlsSet") == 1) SteeringGet = true;

  // 4.
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->JobPageToGame();
}

Sequence PlayManager::MissionTriggerActive() {
  co_await WaitForSeconds{10.0f};
  SetOn(currentMissionTrigger, true);
}

void PlayManager::RetryTransform() { SpawnOnStart(); }

void PlayManager::AcceptMission() {
  // 1. - 2.
  if (PlayerPrefs::GetInt("ControlsSet") == 1) SteeringGet = true;
  TutorialSetting(0);

  // 3. The goods at full condition; a bigger vehicle carries more.
  if (Slider* goods = GoodsDamageSlider.get()) {
    goods->SetRange(goods->minValue(), 100.0f);
    goods->SetRange(goods->minValue(), 100.0f + 20.0f * static_cast<float>(DrivenTruck()));
    goods->SetValue(goods->maxValue());
  }

  // 4. - 5. The job's HUD instead of the job page.
  SetOn(QualityPanel, true);
  if (JobPanel && JobPanel->activeInHierarchy()) {
    JobPanel->SetActive(false);
    SetOn(MiniMap, true);
    SetOn(PlayPanel, true);
    SetOn(MinMapObj, true);
  }

  // 6. - 7.
  ActiveOnMissionTrailer();
  if (UIAnimation* pages = UIAnimation::instance.get()) pages->JobPageToGame();
}

void PlayManager::ActiveOnMissionTrailer() {
  // Truck mode gives the city's waiting trailer the job's trailer type; that comes with the
  // trailers themselves. Bus mode has nothing to do.
}

void PlayManager::PlayerHolt() {
  if (Rigidbody* body = HeldBody()) body->SetKinematic(true);
}

void PlayManager::PlayerHoltGo() {
  if (Rigidbody* body = HeldBody()) body->SetKinematic(false);
}

// ---- driving HUD and per-frame checks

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

  // 3. The "expert" report at 100 km/h and above joins here with the achievements.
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
  PlayerPrefs::SetInt("Cautious5", CountedUp(PlayerPrefs::GetInt("Cautious5")));
  // Five or more: the "Cautious5" report joins here with the achievements.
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

// ---- driving controls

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

// ---- helpers

void PlayManager::OnSignedIn() {
  std::string shown;
  if (Social::authenticated()) {
    PlayerPrefs::SetString("name", Social::userName());
    shown = PlayerPrefs::GetString("name");
  } else {
    shown = PlayerPrefs::GetString("name");
    if (shown.empty()) shown = "Guest";
  }
  SetText(PlayerNameText, shown);
  PlayerName = shown;
}

Sequence PlayManager::LoadingDots() {
  for (;;) {
    ShowDots(0);
    co_await WaitForSeconds{1.0f};
    ShowDots(1);
    co_await WaitForSeconds{1.0f};
    ShowDots(2);
    co_await WaitForSeconds{2.0f};
    ShowDots(3);
    co_await WaitForSeconds{1.0f};
  }
}

void PlayManager::ShowDots(int on) {
  GameObject* screen = LoadingScreen.get();
  if (!screen) return;
  for (int i = 0; i < 3 && i < screen->transform()->childCount(); ++i)
    screen->transform()->GetChild(i)->gameObject()->SetActive(i < on);
}

void PlayManager::StoreScene(int kind) {
  PlayerPrefs::SetInt("ThisScene", kind);
  ActiveScene = PlayerPrefs::GetInt("ThisScene");
}

void PlayManager::StorePreview(int value) {
  if (PlayManager* current = instance.get()) current->ShowPreview = value;
  PlayerPrefs::SetInt("Preview", value);
}

void PlayManager::HideAllPanels() {
  for (PanelField panel : kHiddenPanels) SetOn(this->*panel, false);
}

void PlayManager::ShowHud() {
  SetOn(PlayPanel, true);
  SetOn(MinMapObj, true);
  SetOn(TimerPanel, true);
  SetOn(MiniMap, true);
}

void PlayManager::ShowControlsPage() {
  SetOn(SettingPanel, true);
  SetOn(PausePanel, PauseGame);
}

void PlayManager::PublisherInterstitial() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->ShowInterstitial();
}

void PlayManager::PlaceAtSpawn(int stored) {
  GameObject* vehicle = playerIns.get();
  GameObject* place = Entry(SpawnPoints, UsableIndex(SpawnPoints, stored));
  if (!vehicle || !place) return;
  vehicle->transform()->SetPositionAndRotation(place->transform()->position(), place->transform()->rotation());
}

const MethodTable& PlayManager::Methods() const {
  static const MethodTable t = MethodTable()
                                   .Add("SceneTwo", &PlayManager::SceneTwo)
                                   .Add("Retry", &PlayManager::Retry)
                                   .Add("SceneThree", &PlayManager::SceneThree)
                                   .Add("SceneThree_next", &PlayManager::SceneThree_next)
                                   .Add("HomeCall", &PlayManager::HomeCall)
                                   .Add("HomeCallLevelcomp", &PlayManager::HomeCallLevelcomp)
                                   .Add("LoadingImage", &PlayManager::LoadingImage)
                                   .Add("LoadLevelAfter", &PlayManager::LoadLevelAfter)
                                   .Add("LoadLevelOneAfter", &PlayManager::LoadLevelOneAfter)
                                   .Add("ExitToGame", &PlayManager::ExitToGame)
                                   .Add("GameContinue", &PlayManager::GameContinue)
                                   .Add("GetPlayerProfile", &PlayManager::GetPlayerProfile)
                                   .Add("TutorialSetting", &PlayManager::TutorialSetting)
                                   .Add("ShowCityMapPanel", &PlayManager::ShowCityMapPanel)
                                   .Add("ResetSaveData", &PlayManager::ResetSaveData)
                                   .Add("SaveDataCheck", &PlayManager::SaveDataCheck)
                                   .Add("QuitGame", &PlayManager::QuitGame)
                                   .Add("Gamelink", &PlayManager::Gamelink)
                                   .Add("MoreGames", &PlayManager::MoreGames)
                                   .Add("SceneOne", &PlayManager::SceneOne)
                                   .Add("PanelSettings", &PlayManager::PanelSettings)
                                   .Add("CitySelected", &PlayManager::CitySelected)
                                   .Add("JobStatus", &PlayManager::JobStatus)
                                   .Add("SpawnOnStart", &PlayManager::SpawnOnStart)
                                   .Add("GetGold", &PlayManager::GetGold)
                                   .Add("CurrentSelectTruck", &PlayManager::CurrentSelectTruck)
                                   .Add("TruckPanelC", &PlayManager::TruckPanelC)
                                   .Add("GetMapTartget", &PlayManager::GetMapTartget)
                                   .Add("PlayerUpdate", &PlayManager::PlayerUpdate)
                                   // stations, job board and job acceptance
                                   .Add("MissionPanelActivate", &PlayManager::MissionPanelActivate)
                                   .Add("PickPointsActive", &PlayManager::PickPointsActive)
                                   .Add("DeclineMission", &PlayManager::DeclineMission)
                                   .Add("MissionTriggerActive", &PlayManager::MissionTriggerActive)
                                   .Add("RetryTransform", &PlayManager::RetryTransform)
                                   .Add("AcceptMission", &PlayManager::AcceptMission)
                                   .Add("ActiveOnMissionTrailer", &PlayManager::ActiveOnMissionTrailer)
                                   .Add("PlayerHolt", &PlayManager::PlayerHolt)
                                   .Add("PlayerHoltGo", &PlayManager::PlayerHoltGo)
                                   // driving HUD, controls and cameras
                                   .Add("FullFuel", &PlayManager::FullFuel)
                                   .Add("GetDamageFine", &PlayManager::GetDamageFine)
                                   .Add("CheckCamView", &PlayManager::CheckCamView)
                                   .Add("getDirection", &PlayManager::getDirection)
                                   .Add("CheckControls", &PlayManager::CheckControls)
                                   .Add("PlayGame", &PlayManager::PlayGame)
                                   .Add("GearChange", &PlayManager::GearChange)
                                   .Add("GoOn", &PlayManager::GoOn)
                                   .Add("GoBack", &PlayManager::GoBack)
                                   .Add("HandBreackButton", &PlayManager::HandBreackButton)
                                   .Add("HornPlay", &PlayManager::HornPlay)
                                   .Add("HeadLightClickON", &PlayManager::HeadLightClickON)
                                   .Add("TurnLeft", &PlayManager::TurnLeft)
                                   .Add("TurnRight", &PlayManager::TurnRight)
                                   .Add("TurnBothOn", &PlayManager::TurnBothOn)
                                   .Add("IndecatorOn", &PlayManager::IndecatorOn)
                                   .Add("MapClick", &PlayManager::MapClick)
                                   .Add("MiniMapCall", &PlayManager::MiniMapCall)
                                   .Add("StartCameraUI", &PlayManager::StartCameraUI);
  return t;
}
