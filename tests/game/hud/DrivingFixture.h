/*
 * Sets up a driving scene for tests and gives them short ways to reach it. SetUp only registers
 * BuildScene as the builder of "PlayOne"; the objects come into being when Open loads that scene
 * and steps one frame, so the accessors and helpers are for use after Open. `shape` is read during
 * Open and the build, and later changes to it do not alter the standing scene. The bus must be in
 * playerTruck before the camera rig is built on it, so the rig comes last.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "TestWorld.h"
#include "game/camera/VehicleCamManager.h"
#include "game/camera/WheelCameraMount.h"
#include "game/core/PlayManager.h"
#include "game/hud/LightManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/layout/DeviceUtil.h"
#include "game/passengers/ManagerOnTruck.h"
#include "platform/engine/Transform.h"
#include "platform/media/Camera.h"
#include "platform/minimap/Minimap.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/VehicleBuilder.h"
#include "platform/vehicle/VehicleChange.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/playone/Vehicles.h"

// A small driving scene: the manager with the HUD objects these parts use, one job whose drop
// place is known, one bus with its fittings and lamps, and the camera rig of the real scene.
// Tests pick the bus's markers and the orbit option through `shape` before opening it.
class DrivingFixture : public TestWorld {
protected:
  // `wheel` off leaves out the WheelCameraMount, `cockpit` goes into the vehicle design, and
  // `orbit` is handed to the camera manager once the rig exists.
  struct Shape {
    bool cockpit = true;
    bool wheel = true;
    bool orbit = false;
    bool preview = true;  // "Preview" stored before the scene starts, as the loaders do
  };
  Shape shape;

  static constexpr glm::vec3 kDrop{500.0f, 0.0f, 0.0f};
  // Serves as both the job's time and the clock bar's maximum, so a full bar means the whole 240
  // seconds have passed.
  static constexpr float kJobSeconds = 240.0f;
  // A round sum keeps charges easy to check: goods at 75 of 100 have lost a quarter, which costs
  // 250.
  static constexpr float kJobPay = 1000.0f;

  void SetUp() override {
    TestWorld::SetUp();
    Social::Reset();
    DeviceUtil::Reset();
    // The PlayOne entry captures this fixture, so the table is usable only while the test object
    // lives. The other two scenes build nothing.
    SceneManager::SetBuildTable({{"garage", [] {}}, {"PlayOne", [this] { BuildScene(); }}, {"Home", [] {}}});
  }

  // Loads the scene and runs its first frame: creation, then start.
  void Open() {
    if (shape.preview) PlayerPrefs::SetInt("Preview", 1);
    SceneManager::LoadScene("PlayOne");
    Frames(1);
  }

  PlayManager& pm() { return *PlayManager::instance; }
  // Means the first entry of playerTruck, whichever vehicle is active.
  VehicleController& bus() { return *pm().playerTruck.front()->GetComponent<VehicleController>(); }
  VehicleCamManager& cameras() { return *FindObjectOfType<VehicleCamManager>(); }
  bool On(const Ref<GameObject>& o) { return o->activeSelf(); }
  // An icon is shown by its Image's enabled switch, not by the object's active one, so use this
  // for objects from Icon and On for plain objects.
  bool Lit(const Ref<GameObject>& o) { return o->GetComponent<Image>()->enabled(); }

  // A job running, as acceptance leaves it.
  void StartJob() {
    // FullFuel puts the clock bar back to 0, so job time counts from this call.
    pm().MissionActive = true;
    pm().FullFuel();
  }

  // The bus at rest, `metres` from the drop place along x.
  void PlaceFromDrop(float metres) {
    // PlaceFromDrop(250) puts the bus at x = 750. The quaternion takes w first, so (1, 0, 0, 0)
    // means no turn.
    bus().Place(kDrop + glm::vec3(metres, 0.0f, 0.0f), glm::quat(1, 0, 0, 0));
  }

private:
  static GameObject* Make(std::string name, GameObject* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    if (!active) go->SetActive(false);
    return go;
  }
  static GameObject* Icon(std::string name, GameObject* parent) {
    GameObject* go = Make(std::move(name), parent);
    go->AddComponent<Image>()->SetEnabled(false);
    return go;
  }
  static Text* Label(std::string name, GameObject* parent) { return Make(std::move(name), parent)->AddComponent<Text>(); }

  void BuildScene() {
    auto* manager = Make("PlayManager")->AddComponent<PlayManager>();
    auto* jobs = Make("NewGameManager")->AddComponent<NewGameManager>();
    PlayManager& p = *manager;

    GameObject* camera = Make("MainCamera");
    camera->tag = "MainCamera";
    camera->AddComponent<Camera>();

    // Panels the HUD checks and the panel switch shows.
    GameObject* canvas = Make("Canvas");
    p.PlayPanel = Make("PlayPanel", canvas);
    p.TimerPanel = Make("TimerPanel", canvas);
    p.MiniMap = Make("MiniMap", canvas);
    p.MiniMap->AddComponent<RectTransform>();
    p.MinMapObj = Make("MinMapObj", canvas);
    p.PausePanel = Make("PausePanel", canvas);
    p.FinePanel = Make("FinePanel", canvas);
    p.CompletePanel = Make("CompletePanel", canvas);
    p.JobPanel = Make("JobPanel", canvas);
    p.QualityPanel = Make("QualityPanel", canvas);
    p.PassangerBoardPanel = Make("PassangerBoardPanel", canvas, false);
    p.TutorialPanel = Make("TutorialPanel", canvas);

    // The HUD.
    GameObject* hud = p.PlayPanel.get();
    Make("Speedometer", hud);
    p.SpeedText = Label("SpeedText", hud);
    p.DistaceText = Label("DistaceText", hud);
    p.SpeedFineText = Label("SpeedFineText", p.FinePanel.get());
    p.EngineStart_UI = Icon("EngineStart_UI", hud);
    p.Meter2 = Make("Meter2", hud);
    p.Meter4 = Make("Meter4", hud);
    p.bottomUI_bottomParent = Make("bottomUI_bottomParent", hud)->transform();
    p.bottomUI_topParent = Make("bottomUI_topParent", hud)->transform();
    // With the parents 300 apart, moving the bar between them changes where it stands even when
    // its local position is the same.
    p.bottomUI_topParent->SetLocalPosition({0.0f, 300.0f, 0.0f});
    p.bottomUI = Make("bottomUI", p.bottomUI_bottomParent->gameObject())->transform();
    p.GFI = Make("GFI", hud);
    p.GBI = Make("GBI", hud, false);
    p.HandBrake_UI = Icon("HandBrake_UI", hud);
    p.HeadLight_On_UI = Icon("HeadLight_On_UI", hud);
    p.LeftIn = Icon("LeftIn", hud);
    p.RightIn = Icon("RightIn", hud);
    p.turnBothLightOn = Icon("turnBothLightOn", hud);
    p.SteerOn = Make("SteerOn", canvas);
    p.TouchOn = Make("TouchOn", canvas, false);
    p.AccelerometerOn = Make("AccelerometerOn", canvas, false);
    p.FuelSlider = Make("FuelSlider", p.TimerPanel.get())->AddComponent<Slider>();
    p.FuelSlider->SetRange(0.0f, kJobSeconds);
    p.GoodsDamageSlider = Make("GoodsDamageSlider", p.QualityPanel.get())->AddComponent<Slider>();
    p.GoodsDamageSlider->SetRange(0.0f, 100.0f);
    p.GoodsDamageSlider->SetValue(100.0f);

    // The minimap follows its target at the manager's height.
    auto* map = p.MinMapObj->AddComponent<Minimap>();
    // Looked up on every call, so a test can change MapHight_T in mid-scene; without a manager the
    // height is 0.
    map->cameraHeight = [] { return PlayManager::instance ? PlayManager::instance->MapHight_T : 0.0f; };

    // One city with one job.
    Missions job;
    job._dropPoint = Make("Drop_11")->transform();
    job._dropPoint->SetLocalPosition(kDrop);
    job._timers = kJobSeconds;
    job._cashPoints = kJobPay;
    // City 0, job 0 is the only entry, so selecting another city, such as 3, leaves no current
    // job.
    jobs->_gmMissionsLevels = {GameLevels{0.0f, {job}}};

    // One bus, then the real scene's camera rig on it.
    VehicleDesign design;
    design.name = "playerTruck0";
    design.cockpitMarker = shape.cockpit;
    VehicleParts parts = VehicleBuilder::Build(design);
    // Both indicators are fetched through the manager when asked for, so they need a live
    // PlayManager at that moment.
    parts.controller->forwardGearIndicator = [] { return PlayManager::instance->GFI.get(); };
    parts.controller->reverseGearIndicator = [] { return PlayManager::instance->GBI.get(); };
    // The bus starts without control or engine; the camera start-up hands it over, or the test
    // does so when `preview` is off.
    parts.controller->canControl = false;
    parts.controller->runEngineAtStart = false;
    GameObject* root = parts.root;
    auto* fittings = root->AddComponent<ManagerOnTruck>();
    fittings->InView = Make("InView", root)->transform();
    fittings->InView->SetLocalPosition({-0.6f, 2.6f, 4.7f});
    fittings->MirrorObject = Make("MirrorObject", root, false);
    fittings->PassangerView = Make("PassangerView", root);
    fittings->PassangerView->transform()->SetLocalPosition({0.0f, 3.0f, -4.0f});
    fittings->Driver = Make("Driver", root);
    auto* lamps = root->AddComponent<LightManager>();
    // Two lamps a side, so a test can check that the first and last switch together.
    for (const char* name : {"IndicatorFL", "IndicatorRL"}) lamps->LightLeft.push_back(Make(name, root, false));
    for (const char* name : {"IndicatorFR", "IndicatorRR"}) lamps->LightRight.push_back(Make(name, root, false));
    if (shape.wheel) {
      GameObject* mount = Make("WheelCameraMount", root);
      mount->transform()->SetLocalPosition({1.6f, 0.8f, 2.5f});
      mount->AddComponent<WheelCameraMount>();
    }
    p.playerTruck.push_back(root);

    Vehicles::BuildCameraRig(p);
    FindObjectOfType<VehicleCamManager>(true)->useOrbitCamera = shape.orbit;
  }
};
