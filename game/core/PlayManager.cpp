/*
 * Runs one scene's play state: Awake publishes the object and reads truck prices, and Start turns
 * the stored choices into panels, vehicle and player name. The scene-flow methods write the
 * destination and preview choice to PlayerPrefs before loading, because the next scene's Start
 * reads them back. PanelSettings is the screen switch: it hides a fixed list of panels and then
 * shows those of the given number, and for some numbers it also stops or restarts time, stores the
 * control mode or asks for an ad. The method table at the end makes the listed methods callable by
 * name.
 */
#include "game/core/PlayManager.h"

#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "ads/networks/chart_Ads.h"
#include "ads/promo/Sprite_Saver.h"
#include "ads/publisher/DravoSdk.h"
#include "game/core/PlayManagerSteps.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TImerScript.h"
#include "game/layout/DeviceUtil.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/media/Camera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"

// The core of PlayManager: creation, the start sequence, the scene flow, the panel switch and the
// stored play state. The other parts of the class live beside the parts of the game they serve.

using namespace pmsteps;

namespace {

// These numbers do two jobs: they are the kinds stored under "ThisScene" and the indexes passed to
// LoadScene and LoadSceneAsync. They must stay equal to the scenes' load order.
constexpr int kGarage = 0;
constexpr int kPlayOne = 1;
constexpr int kHome = 2;

// Asks for the loaded scene's name and not ActiveScene, because SceneTwo and SceneThree_next have
// already stored the destination in ActiveScene by the time they call this.
bool InMenu() { return SceneName() == "Home" || SceneName() == "garage"; }

void FacebookInterstitial() {
  Log::Info("admob ads");
  if (FacebookAdManagerInt* ads = FacebookAdManagerInt::Instance()) ads->ShowInterstitial();
}

// The 23 panels every panel-switch call hides, in order.
using PanelField = Ref<GameObject> PlayManager::*;
// Pointers to members, so one loop in HideAllPanels can clear the fields of the object it runs on.
// QualityPanel and ExitPanel are not in the list: a PanelSettings case that does not set them
// leaves them as they were.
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
// Adding or removing a panel stops the build until this number is changed too, so the list cannot
// change length unnoticed.
static_assert(std::size(kHiddenPanels) == 23);

}  // namespace

// ---- hooks

void PlayManager::Awake() {
  DeviceUtil::Init();

  // The last PlayManager to wake takes over this reference. StorePreview writes ShowPreview
  // through it, so that value may land on another object than the one called.
  instance = this;
  GearUp = true;

  // Prices come from the keys Truck0, Truck1 and so on. -1 stands for "nothing stored", so a
  // stored 0 does replace the built-in price, while a stored -1 would be ignored.
  for (std::size_t i = 0; i < TruckPrice.size(); ++i) {
    const int stored = PlayerPrefs::GetInt("Truck" + std::to_string(i), -1);
    if (stored != -1) TruckPrice[i] = stored;
  }

  // Without a bottomUI, origPos keeps the value it had.
  if (bottomUI) origPos = bottomUI->localPosition();
}

// The order of the steps matters: the panels are chosen twice and the second choice wins,
// playerIns must be found before PlaceAtSpawn can move it, and the name written by
// GetPlayerProfile is replaced in the menus by step 13.
void PlayManager::Start() {
  // 1. No exit page and no loading screen over a fresh scene.
  SetOn(ExitPanel, false);
  SetOn(LoadingScreen, false);

  // 2. The handbrake lamp is always there, unlit.
  if (HandBrake_UI && !HandBrake_UI->activeSelf()) {
    // Done just for a lamp that was switched off: the object goes on and its image off. A lamp
    // that is already active keeps its image as it is.
    HandBrake_UI->SetActive(true);
    if (auto* image = HandBrake_UI->GetComponent<Image>()) image->SetEnabled(false);
  }

  // 3. The scene kind the loader stored.
  ActiveScene = StoredOrDefault("ThisScene", kGarage);

  // 4. The chosen start place.
  const int spawn = StoredOrDefault("SpawnPoint", 0);
  // When the list gives no place for the index, SpawnPoint keeps the object it already had.
  if (GameObject* place = Entry(SpawnPoints, UsableIndex(SpawnPoints, spawn))) SpawnPoint = place;

  // 5. Panels by the stored scene kind.
  PanelSettings(ActiveScene == kHome ? 16 : ActiveScene == kPlayOne ? 1 : 0);

  // 6. Panels by the scene actually loaded; this call decides what stays shown.
  const std::string scene = SceneName();
  // Any scene name other than "Home" and "garage" gets the driving HUD. With a stored kind of 2
  // but PlayOne loaded, step 5 shows ProfileTopPanel for number 16, then this call hides it again
  // and shows the panels of number 1.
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
  // The pause case of PanelSettings sets this flag and stops time. Both are reset together, since
  // ShowControlsPage would otherwise bring the pause panel up while the game runs.
  PauseGame = false;

  // 12. The vehicle bound, the profile shown.
  PlayerUpdate();
  // Reads the name from the key "PlayerName". The garage and the shop then overwrite the text from
  // the key "name", so this name stays on show just in the other scenes.
  GetPlayerProfile();

  // 13. Who is playing: the garage asks the achievement service, the shop shows the stored name.
  if (scene == "garage") {
    // The sign-in answer can come after this object is gone. The callback therefore holds a Ref
    // and checks it, where a plain this pointer could be left dangling.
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

// ---- scene flow

void PlayManager::SceneTwo() {
  // Stored before the load, because the driving scene's Start reads "ThisScene" to choose its
  // first panels.
  StoreScene(kPlayOne);

  SetOn(LoadingScreen, true);
  LoadingImage();

  // A menu always starts the drive with the city preview; a retry keeps the choice.
  if (InMenu()) StorePreview(1);

  // The coroutine waits on its own, so the ad below is asked for at once and the loading screen is
  // up for a second before the scene changes.
  StartCoroutine(LoadLevelOneAfter(1.0f));

  Log::Info("admob ads");
  if (AdmobManagerInt* ads = AdmobManagerInt::Instance()) ads->ShowAdmobInt();
}

// From the driving scene this reloads the same scene, and Start puts the vehicle back at the
// stored spawn point.
void PlayManager::Retry() { SceneTwo(); }

// Wraps SceneThree_next with one ad call before it and one after. SceneThree_next is in the method
// table as well, so it can be called by name to go to the shop without these ads.
void PlayManager::SceneThree() {
  if (chart_Ads* chart = chart_Ads::chart_AdsInstance.get()) chart->ShowAds();
  SceneThree_next();
  FacebookInterstitial();
}

void PlayManager::SceneThree_next() {
  // Added wide: a stored value at the top of the int range goes back to 0 like any other above 1.
  const long long pauseRetry = static_cast<long long>(PlayerPrefs::GetInt("PauseRetry")) + 1;
  // The counter flips between 0 and 1: a stored 0 becomes 1, and a stored 1 gives 2, which is
  // above 1 and goes back to 0.
  PlayerPrefs::SetInt("PauseRetry", pauseRetry > 1 ? 0 : static_cast<int>(pauseRetry));

  StoreScene(kHome);

  // Leaving the driving scene for the shop ends the running job's state. From a menu the flag is
  // left alone.
  if (SceneName() == "PlayOne") MissionActive = false;

  SetOn(LoadingScreen, true);
  LoadingImage();

  // Unlike SceneTwo, this writes the preview choice in both cases: 1 when coming from a menu, 0
  // when coming from the drive.
  StorePreview(InMenu() ? 1 : 0);

  SceneManager::LoadScene(kHome);
}

void PlayManager::HomeCall() {
  LeaveForGarage();

  SetOn(LoadingScreen, true);
  LoadingImage();
  // Asynchronous, so the call returns while the garage is still loading and the ad request below
  // still runs.
  SceneManager::LoadSceneAsync(kGarage);

  FacebookInterstitial();
}

void PlayManager::HomeCallLevelcomp() {
  LeaveForGarage();

  // The dots and the load wait 1 s; the ad call does not.
  SetOn(LoadingScreen, true);
  // LoadLevelAfter starts the dots itself once the wait is over. Calling LoadingImage here as well
  // would run two dot loops over the same three objects.
  StartCoroutine(LoadLevelAfter(1.0f));

  FacebookInterstitial();
}

// The steps both ways home share: running again, the garage stored, the page fading out.
void PlayManager::LeaveForGarage() {
  // Home can be chosen while a panel has time stopped, so the scale and the pause flag are reset
  // before anything else.
  Time::timeScale = 1.0f;
  PauseGame = false;

  StoreScene(kGarage);
  if (UIAnimation* pages = UIAnimation::instance.get())
    if (Tween* fade = pages->FadePanel.get()) fade->PlayBackwards();
}

// The dot loop has no end of its own, so this should run once per load. A second call adds a
// second loop that fights the first over the dots.
void PlayManager::LoadingImage() { StartCoroutine(LoadingDots()); }

Sequence PlayManager::LoadLevelAfter(float f) {
  co_await WaitForSeconds{f};
  LoadingImage();
  SceneManager::LoadSceneAsync(kGarage);
}

// Expects the caller to have started the dots already, as SceneTwo does; LoadLevelAfter starts
// them itself.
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
  // screenNum selects which page to reopen; 0 and 2 lead to the same one, and a number outside 0
  // to 5 reopens none. Without a UIAnimation the page steps are skipped, but time still restarts
  // below.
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

// Lifts the pause state only. The panels stay as they are, so hiding the pause page is up to the
// caller.
void PlayManager::GameContinue() {
  Time::timeScale = 1.0f;
  PauseGame = false;
}

void PlayManager::GetPlayerProfile() {
  // The test is whether the key exists, not whether the name has text: a stored empty name is
  // shown empty, and "Guest" appears just when nothing was stored.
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

// Opens the map on top of whatever is showing and changes the heading. PanelSettings(24) shows the
// same panel but hides the others first and leaves the heading alone.
void PlayManager::ShowCityMapPanel() {
  SetOn(CityMapPanel, true);
  SetText(city_bus_text, "Select  City");
}

void PlayManager::ResetSaveData() {
  // Clears the whole store, including prices, choices and names. Fields already filled from it,
  // such as TruckPrice and CurrentTruck, keep their values until Awake and Start run in a new
  // PlayManager.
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

// Loads no scene: it makes the main camera clear to plain black, so whatever no object covers is
// drawn black.
void PlayManager::SceneOne() {
  Camera* camera = Camera::main();
  if (!camera) return;
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = Color::black();
}

// ---- panel switch

void PlayManager::PanelSettings(int Num) {
  // Hiding first lets each case name just what it shows. A panel that should stay up across a
  // switch has to be shown again by its case.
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
      // Set both ways on purpose: the hide list does not cover this panel, so without a running
      // job it would otherwise stay up from before.
      SetOn(QualityPanel, MissionActive);
      SetOn(MinMapObj, true);
      SetOn(PlayPanel, true);
      SetOn(TimerPanel, true);
      SetOn(MiniMap, true);
      break;

    case 4:  // pause
      Time::timeScale = 0.0f;
      // Cases 6 and 7 stop time too but leave this flag alone. ShowControlsPage reads it to decide
      // whether the pause panel comes back.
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
      // The page is opened by UIAnimation, so without one this case leaves every listed panel
      // hidden.
      if (UIAnimation* pages = UIAnimation::instance.get()) pages->CompleteJob();
      break;

    case 9:
      SetOn(JobPanel, true);
      break;

    case 10:
      SetOn(StorePanel, true);
      break;

    case 11:  // info page toggles over the garage menu
      // The toggle lives in this flag because HideAllPanels has just switched the panel off, so
      // its own active state can no longer tell whether it was open.
      InfoPanelON = !InfoPanelON;
      SetOn(InfoPanel, InfoPanelON);
      SetOn(GarageMiddlePanel, true);
      SetOn(HomeGarage, true);
      SetOn(ProfileTopPanel, true);
      SetOn(ProfileBottomPanel, true);
      break;

    case 13:  // steering wheel
      // ControlsSet holds 1 for the wheel, 2 for buttons and 3 for tilt. It is stored in any
      // scene, while the controller is touched just in PlayOne; ExitToGame reads the 1 to turn
      // wheel steering back on.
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
        // Changes x alone and writes the current y and z back. Wheel and buttons place shache at x
        // 400, tilt moves it to -500.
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
      // Start can pass 16 because of the stored kind while another scene is loaded, so the scene
      // name is checked before the truck panel opens.
      if (SceneName() == "Home") TruckPanelC();
      break;

    case 18:
      SetOn(SettingPanel, true);
      break;

    case 19:  // goods lost
      // Three outcomes: without a job time runs and QualityPanel goes; with a job and the slider
      // at 0 or below, time stops and an ad is asked for; with a job and goods left, neither time
      // nor QualityPanel changes. The goods panel and the HUD come up in all three.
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
      // Time stops only during a job. Without one it keeps running, yet the time-out panel, the ad
      // request and the HUD follow all the same.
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
      // Adds half of the maximum, not half of what is left: with a maximum of 100, a value of 30
      // becomes 80. The sum is not capped on this line.
      if (FuelSlider) FuelSlider->SetValue(FuelSlider->value() + FuelSlider->maxValue() * 0.5f);
      // Case 22 must stay directly above case 21, whose lines bring its HUD back.
      [[fallthrough]];
    case 21:  // resume after time-out
      SetOn(QualityPanel, MissionActive);
      ShowHud();
      break;

    case 23: {  // resume with the job's seconds loaded as minutes
      Time::timeScale = 1.0f;
      NewGameManager* jobs = NewGameManager::instance.get();
      Missions* job = jobs ? jobs->CurrentJob() : nullptr;
      // Without a timer or a current job the clock is left alone, and the HUD still comes back
      // below.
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

// ---- helpers

void PlayManager::OnSignedIn() {
  // Goes by Social's own state, not by the flag handed to the callback. A signed-in name is stored
  // under "name", which the shop reads later; otherwise the last stored name is shown, or "Guest"
  // when that is empty. "Guest" itself is not stored.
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
  // One round takes five seconds: no dots, one and three dots last a second each, two dots last
  // two seconds.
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
  // The dots must be the first three children of the loading screen, in order. For on = 2,
  // children 0 and 1 go on and child 2 goes off; a screen with fewer children is handled by the
  // childCount test.
  for (int i = 0; i < 3 && i < screen->transform()->childCount(); ++i)
    screen->transform()->GetChild(i)->gameObject()->SetActive(i < on);
}

void PlayManager::StoreScene(int kind) {
  PlayerPrefs::SetInt("ThisScene", kind);
  // Read back from the store, so the field follows what was really saved.
  ActiveScene = PlayerPrefs::GetInt("ThisScene");
}

void PlayManager::StorePreview(int value) {
  if (PlayManager* current = instance.get()) current->ShowPreview = value;
  // Written even when there is no current instance, so the choice still reaches the next scene.
  PlayerPrefs::SetInt("Preview", value);
}

void PlayManager::HideAllPanels() {
  for (PanelField panel : kHiddenPanels) SetOn(this->*panel, false);
}

// Leaves QualityPanel to the caller, because the cases that use this want it in different states.
void PlayManager::ShowHud() {
  SetOn(PlayPanel, true);
  SetOn(MinMapObj, true);
  SetOn(TimerPanel, true);
  SetOn(MiniMap, true);
}

void PlayManager::ShowControlsPage() {
  SetOn(SettingPanel, true);
  // HideAllPanels has just hidden the pause panel. It returns when the control page was opened
  // during a pause and stays hidden when it was opened from a menu.
  SetOn(PausePanel, PauseGame);
}

void PlayManager::PublisherInterstitial() {
  if (DravoSdk* sdk = DravoSdk::Instance()) sdk->ShowInterstitial();
}

void PlayManager::PlaceAtSpawn(int stored) {
  GameObject* vehicle = playerIns.get();
  GameObject* place = Entry(SpawnPoints, UsableIndex(SpawnPoints, stored));
  // Both the vehicle and the place are needed; if either is absent the vehicle stays where the
  // scene put it.
  if (!vehicle || !place) return;
  vehicle->transform()->SetPositionAndRotation(place->transform()->position(), place->transform()->rotation());
}

const MethodTable& PlayManager::Methods() const {
  // Built on the first call and then shared by all instances. The strings are the lookup names, so
  // renaming a method in code must not change its string without changing the callers that use it.
  // Helpers such as StoreScene and HideAllPanels are left out and cannot be reached by name
  // through this table.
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
                                   .Add("WatchVideoFreeGold", &PlayManager::WatchVideoFreeGold)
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
                                   // pick-up and trailers
                                   .Add("HoltGo", &PlayManager::HoltGo)
                                   .Add("TrailerLoad", &PlayManager::TrailerLoad)
                                   .Add("TrailerSet", &PlayManager::TrailerSet)
                                   .Add("TrailerUnload", &PlayManager::TrailerUnload)
                                   .Add("TrailerNext", &PlayManager::TrailerNext)
                                   .Add("TrailerPre", &PlayManager::TrailerPre)
                                   .Add("TrailerPanelC", &PlayManager::TrailerPanelC)
                                   .Add("GetGoodsInfo", &PlayManager::GetGoodsInfo)
                                   // job completion
                                   .Add("MissionUiTrigger", &PlayManager::MissionUiTrigger)
                                   .Add("MissionContinue", &PlayManager::MissionContinue)
                                   .Add("MissionContinue_levelcomp", &PlayManager::MissionContinue_levelcomp)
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
