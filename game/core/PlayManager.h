#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/core/SceneRefs.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Widgets.h"

class MissionButtonScript;

// The hub of every scene. Several parts of the game build it up together: the members are grouped
// by the part they serve, and each group's operations are defined in that part's source file
// (PlayManager.cpp for the core, the panel switch and the stored state; PlayManagerHud.cpp,
// PlayManagerControls.cpp, PlayManagerBoard.cpp, ... beside the classes of the same part).
class PlayManager : public Behaviour, public SceneRefs {
public:
  // ==== core: scene-wide manager and scene flow (PlayManager.cpp)
  static inline Ref<PlayManager> instance;
  static inline const std::array<std::string, 4> GameCityName{"Budapest", "Frankfurt", "Warsaw", "Vienna"};

  int ActiveScene = 0;
  std::vector<Ref<GameObject>> SpawnPoints;
  Ref<GameObject> SpawnPoint;
  Ref<GameObject> playerIns;
  int CurrentTruck = 0;
  int TutorialOn = 1;
  bool PauseGame = false;
  bool MissionActive = false;
  bool SteeringGet = false;
  bool AccelActive = false;
  bool SpeedLimitFifty = false;
  bool SpeedLimitEighty = false;
  bool GearUp = true;
  int ShowPreview = 1;
  std::string PlayerName;
  Ref<Text> PlayerNameText;
  std::vector<int> TruckPrice;
  Ref<Transform> bottomUI;
  glm::vec3 origPos{0.0f};
  Ref<GameObject> ExitPanel;
  Ref<GameObject> LoadingScreen;
  Ref<GameObject> HandBrake_UI;
  Ref<GameObject> CityMapPanel;
  Ref<Text> city_bus_text;
  std::vector<Ref<GameObject>> playUIs;
  Ref<GameObject> TutorialPanel;
  Ref<GameObject> StartTut;
  Ref<GameObject> AcceleratorTut;
  Ref<GameObject> TrailerTut;
  Ref<GameObject> MapTut;
  Ref<GameObject> NewTut;

  // Construction values of members that other parts own.
  bool CoachBusActive = true;
  float MapHight_T = 1.0f;
  int Gold = 200;
  float CurruntFine = 100.0f;

  void Awake() override;
  void Start() override;

  void SceneTwo();
  void Retry();
  void SceneThree();
  void SceneThree_next();
  void HomeCall();
  void HomeCallLevelcomp();
  void LoadingImage();
  Sequence LoadLevelAfter(float f);
  Sequence LoadLevelOneAfter(float f);
  void ExitToGame();
  void GameContinue();
  void GetPlayerProfile();
  void TutorialSetting(int num);
  void ShowCityMapPanel();
  void ResetSaveData();
  void SaveDataCheck();
  void QuitGame();
  void Gamelink();
  void MoreGames(std::string AppLink);
  void SceneOne();

  // ==== panel switch (PlayManager.cpp): the 23 panels every call hides, in hiding order
  Ref<GameObject> PlayPanel;
  Ref<GameObject> TimerPanel;
  Ref<GameObject> MiniMap;
  Ref<GameObject> MiniButton;
  Ref<GameObject> GoodsPanel;
  Ref<GameObject> TimeOutPanel;
  Ref<GameObject> PausePanel;
  Ref<GameObject> SettingPanel;
  Ref<GameObject> InfoPanel;
  Ref<GameObject> StorePanel;
  Ref<GameObject> CompletePanel;
  Ref<GameObject> HomeGarage;
  Ref<GameObject> GarageMiddlePanel;
  Ref<GameObject> JobPanel;
  Ref<GameObject> ProfileTopPanel;
  Ref<GameObject> ProfileBottomPanel;
  Ref<GameObject> FinePanel;
  Ref<GameObject> GoodsInfoPanel;
  // CityMapPanel and LoadingScreen, above, are hidden between these two.
  Ref<GameObject> MinMapObj;
  Ref<GameObject> TruckPanel;
  Ref<GameObject> TrailerPanel;

  Ref<GameObject> QualityPanel;
  Ref<GameObject> SteerOn;
  Ref<GameObject> TouchOn;
  Ref<GameObject> AccelerometerOn;
  Ref<GameObject> shache;
  Ref<Slider> FuelSlider;
  Ref<Slider> GoodsDamageSlider;
  bool InfoPanelON = false;

  void PanelSettings(int Num);

  // ==== audio volumes: the settings panel's two sliders (read by SoundManager)
  Ref<Slider> EffectSlider;
  Ref<Slider> MusicSlider;

  // ==== stations and job board (game/jobs/PlayManagerBoard.cpp)
  std::vector<Ref<GameObject>> PickPoints;
  std::vector<Ref<Text>> CourierCompany;
  std::vector<Ref<Text>> CourierName;
  std::vector<Ref<Text>> CourierType;
  std::vector<Ref<Text>> TypeName;
  std::vector<Ref<Text>> CourierDest;
  std::vector<Ref<Text>> CourierTime;
  std::vector<Ref<Text>> CostText;
  std::vector<Ref<Image>> TrailerImage;
  std::vector<Ref<Sprite>> TrailerSprite;
  std::vector<std::string> CurCityName;
  std::string CityName;
  Ref<Text> CityNameText;
  std::vector<Ref<GameObject>> MissionTrigger;
  Ref<GameObject> currentMissionTrigger;
  std::vector<Ref<MissionButtonScript>> missionButArray;

  static std::string GetCurCityName(const std::string& _name);
  void JobStatus();
  void MissionPanelActivate();
  void PickPointActive(int num, int done);
  void PickPointsActive();
  void MissionSelectActive(bool active);
  void DeclineMission();
  Sequence MissionTriggerActive();
  void SpawnOnStart();
  void RetryTransform();

  // ==== job acceptance (game/jobs/PlayManagerAcceptance.cpp)
  std::vector<Ref<GameObject>> Mission;  // six route objects per city: job j of city c is 6c + j
  int MissionNum = 0;

  void AcceptMission();
  void ActiveOnMissionTrailer();

  // ==== start-city map (game/jobs/PlayManagerStartCity.cpp)
  void CitySelected(int num);

  // ==== money and vehicle shop, as far as the scene start reaches them (PlayManagerShop.cpp)
  Ref<Text> GoldText;
  std::vector<std::string> TruckName;

  void GetGold();
  void CurrentSelectTruck();
  // The vehicle this scene drives: `CurrentTruck`, or vehicle 0 when the stored choice is not one
  // of this scene's vehicles. Every read of the choice goes through it.
  int DrivenTruck() const;
  void TruckPanelC();
  void WatchVideoFreeGold();

  // ==== pick-up and trailers (game/jobs/PlayManagerTrailers.cpp)
  std::vector<Ref<GameObject>> playerTruck;
  std::vector<Ref<GameObject>> PlayerTrailer;
  int CurrentTrailer = 0;
  std::vector<Ref<GameObject>> PassangerNum;  // the passengers of the last bus pick-up, by spawn index
  // TrailerPanel and GoodsInfoPanel are with the panel switch's panels.
  Ref<Text> GoodsInfoText;

  // Holding the vehicle in place (its rigid body kinematic) and letting it go.
  void PlayerHolt();
  void PlayerHoltGo();
  void HoltGo();
  void TrailerLoad();
  void TrailerSet(int Num);
  void TrailerUnload();
  void TrailerNext();
  void TrailerPre();
  void TrailerPanelC();
  void GetGoodsInfo();

  // ==== job completion and the way back to free driving (game/jobs/PlayManagerCompletion.cpp)
  Ref<Text> MissionRoadText;
  Ref<Text> TravelPassangerText;
  float xp = 0.0f;  // the share of a job's experience withheld

  void MissionUiTrigger();
  void MissionContinue();
  void MissionContinue_levelcomp();

  // ==== driving HUD and per-frame checks (game/hud/PlayManagerHud.cpp)
  bool EngineStartOn = false;
  Ref<GameObject> EngineStart_UI;
  Ref<GameObject> Meter2;
  Ref<GameObject> Meter4;
  float speed = 0.0f;
  Ref<Text> DistaceText;
  Ref<Text> SpeedText;
  Ref<Text> SpeedFineText;
  float NewDistace = 0.0f;
  float InCityLimit = 100.0f;
  float GoodsDamage = 0.0f;
  int CameraCount = 0;
  Ref<Transform> bottomUI_bottomParent;
  Ref<Transform> bottomUI_topParent;
  bool isOpt_t = false;
  bool isOpt_b = false;
  bool cangoreverse = false;
  Ref<GameObject> MapTransform;
  Ref<GameObject> PassangerBoardPanel;  // shown while passengers board or leave (camera manager)

  void LateUpdate() override;

  void CheckMissionStatus();
  void GetSpeedFine();
  void GetDistance();
  void GetFuel();
  void FullFuel();
  void GetDamageFine();
  void CheckCamView();
  void GetMapTartget();
  void PlayerUpdate();
  void getDirection();

  // ==== driving controls (game/hud/PlayManagerControls.cpp)
  Ref<GameObject> GFI;
  Ref<GameObject> GBI;
  Ref<GameObject> HeadLight_On_UI;
  bool isLightClickOpt = false;
  bool turnLeftOn = false;
  bool turnRightOn = false;
  bool turnBothOn = false;
  Ref<GameObject> LeftIn;
  Ref<GameObject> RightIn;
  Ref<GameObject> turnBothLightOn;
  glm::vec2 MapMin{0.78f, 0.62f};
  glm::vec2 MapMax{0.99f, 0.98f};

  void CheckControls();
  void PlayGame();
  void GearChange();
  void GoOn();
  void GoBack();
  void HandBreackButton();
  void HornPlay();
  void HeadLightClickON();
  void TurnLeft();
  void TurnRight();
  void TurnBothOn();
  Sequence IndecatorOn();
  void MapClick();
  void MiniMapCall();
  void StartCameraUI();

  const MethodTable& Methods() const override;
  void VisitSceneRefs(SceneRefVisitor& v) const override;  // PlayManagerRefs.cpp

private:
  // core
  void OnSignedIn();
  Sequence LoadingDots();
  void ShowDots(int on);
  void StoreScene(int kind);
  void LeaveForGarage();
  void StorePreview(int value);
  void PlaceAtSpawn(int stored);
  // panel switch
  void HideAllPanels();
  void ShowHud();
  void ShowControlsPage();
  void PublisherInterstitial();
};
