/*
 * Builds in code a scene that a PlayManager can run in, so tests need no scene data of their own.
 * SetUp registers one builder under three scene names; loading any of them makes the managers,
 * fills the PlayManager's fields with objects named after those fields, and lets the test change
 * the result through shape.tweak. The builder reads shape at each load, so a test sets it first,
 * calls Open, and then looks at the scene through pm, Obj, On and Shown.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "TestWorld.h"
#include "game/core/PlayManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TImerScript.h"
#include "game/layout/DeviceUtil.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/services/Social.h"
#include "scenes/JobTable.h"

// The smallest scene a PlayManager runs in: every object it refers to, named after its field,
// under the scene names of the build table. Tests shape it through `shape` before loading.
class ManagerFixture : public TestWorld {
protected:
  struct Shape {
    int spawnPoints = 4;
    int vehicles = 2;
    // With 0 rows CourierCompany and CostText stay empty.
    int boardRows = 0;
    // Runs after the objects are made, before creation callbacks, to change the scene data.
    std::function<void(PlayManager&)> tweak;
  };
  // A change made while a scene is open has no effect until the next load.
  Shape shape;

  // The 23 panels in hiding order, by name.
  static const std::vector<std::string>& Panels() {
    // BuildScene pairs these names by position with its list of fields, so a name added or moved
    // here needs the same change there.
    static const std::vector<std::string> names{
        "PlayPanel",       "TimerPanel",         "MiniMap",      "MiniButton",     "GoodsPanel",
        "TimeOutPanel",    "PausePanel",         "SettingPanel", "InfoPanel",      "StorePanel",
        "CompletePanel",   "HomeGarage",         "GarageMiddlePanel", "JobPanel",  "ProfileTopPanel",
        "ProfileBottomPanel", "FinePanel",       "GoodsInfoPanel", "CityMapPanel", "LoadingScreen",
        "MinMapObj",       "TruckPanel",         "TrailerPanel"};
    return names;
  }

  void SetUp() override {
    // A fixture derived from this one has to call this SetUp first in the same way.
    TestWorld::SetUp();
    // Both keep their state outside the world, so it is cleared here to stop one test's values
    // from reaching the next.
    Social::Reset();
    DeviceUtil::Reset();
    std::vector<SceneEntry> table;
    // The builders capture the name by value; it points at a string literal and so stays valid for
    // later loads. They also capture this, so the table must not be used once the fixture is gone.
    for (const char* name : {"garage", "PlayOne", "Home"})
      table.push_back({name, [this, name] { BuildScene(name); }});
    SceneManager::SetBuildTable(std::move(table));
  }

  // Loads a scene and runs its first frame: creation, then start.
  void Open(const std::string& scene) {
    // A test that cares how long the first frame is calls LoadScene and Frames itself in place of
    // Open.
    SceneManager::LoadScene(scene);
    Frames(1);
  }

  // Needs a loaded scene. The instance is looked up on each call, so after a scene change it gives
  // the new manager; a reference kept from before would not.
  PlayManager& pm() { return *PlayManager::instance; }

  // Any object of the loaded scenes, active or not.
  GameObject& Obj(std::string_view name) {
    // The scenes use the same names, so objects already on their way out are passed over to avoid
    // finding the previous scene's. The first match wins, and an unknown name throws, with the
    // name in the message.
    for (const auto& o : world->objects())
      if (o->name == name && !o->IsDestroying()) return *o;
    throw std::runtime_error("no object " + std::string(name));
  }
  // Reads the object's own switch: something turned on below a switched-off parent still counts as
  // on.
  bool On(std::string_view name) { return Obj(name).activeSelf(); }

  // Names among `candidates` whose objects are on.
  std::vector<std::string> Shown(const std::vector<std::string>& candidates) {
    // Keeps the order of the candidates, so the result can be compared directly with a list such
    // as Panels().
    std::vector<std::string> out;
    for (const auto& n : candidates)
      if (On(n)) out.push_back(n);
    return out;
  }

  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> out;
    // Picks the errors out of the entries the log holds, in their order; warnings and plain
    // messages are left out.
    for (const auto& e : Log::Entries())
      if (e.level == LogLevel::Error) out.push_back(e.text);
    return out;
  }

private:
  static GameObject* Make(std::string name, GameObject* parent = nullptr, bool active = true) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    // The object is made first and switched off afterwards, as Create is given no active flag.
    if (!active) go->SetActive(false);
    return go;
  }
  static Text* Label(std::string name, GameObject* parent = nullptr) {
    return Make(std::move(name), parent)->AddComponent<Text>();
  }

  void BuildScene(const std::string& scene) {
    auto* manager = Make("PlayManager")->AddComponent<PlayManager>();
    auto* jobs = Make("NewGameManager")->AddComponent<NewGameManager>();
    auto* pages = Make("UIAnimation")->AddComponent<UIAnimation>();
    PlayManager& p = *manager;

    // In the same order as Panels(), entry by entry: the first field gets the object called
    // PlayPanel, the last the one called TrailerPanel. If the two lists drift apart, tests that
    // look panels up by name examine the wrong field.
    Ref<GameObject>* fields[] = {&p.PlayPanel,       &p.TimerPanel,       &p.MiniMap,          &p.MiniButton,
                                 &p.GoodsPanel,      &p.TimeOutPanel,     &p.PausePanel,       &p.SettingPanel,
                                 &p.InfoPanel,       &p.StorePanel,       &p.CompletePanel,    &p.HomeGarage,
                                 &p.GarageMiddlePanel, &p.JobPanel,       &p.ProfileTopPanel,  &p.ProfileBottomPanel,
                                 &p.FinePanel,       &p.GoodsInfoPanel,   &p.CityMapPanel,     &p.LoadingScreen,
                                 &p.MinMapObj,       &p.TruckPanel,       &p.TrailerPanel};
    for (std::size_t i = 0; i < Panels().size(); ++i) *fields[i] = Make(Panels()[i]);
    // The dots hang below LoadingScreen, so they can be made only after the loop above has filled
    // that field.
    for (int i = 0; i < 3; ++i) Make("Dot" + std::to_string(i), p.LoadingScreen.get(), false);

    p.QualityPanel = Make("QualityPanel");
    p.ExitPanel = Make("ExitPanel");
    p.HandBrake_UI = Make("HandBrake_UI");
    p.HandBrake_UI->AddComponent<Image>();
    p.SteerOn = Make("SteerOn");
    p.TouchOn = Make("TouchOn");
    p.AccelerometerOn = Make("AccelerometerOn");
    p.shache = Make("shache");
    p.FuelSlider = Make("FuelSlider")->AddComponent<Slider>();
    p.GoodsDamageSlider = Make("GoodsDamageSlider")->AddComponent<Slider>();
    // The range is set before the value, so that 100 already lies inside it.
    p.GoodsDamageSlider->SetRange(0, 100);
    p.GoodsDamageSlider->SetValue(100);
    Ref<GameObject>* tutorials[] = {&p.TutorialPanel, &p.StartTut, &p.AcceleratorTut,
                                    &p.TrailerTut,    &p.MapTut,   &p.NewTut};
    // Paired by position with the fields above, like the panels.
    const char* tutorialNames[] = {"TutorialPanel", "StartTut", "AcceleratorTut", "TrailerTut", "MapTut", "NewTut"};
    for (int i = 0; i < 6; ++i) *tutorials[i] = Make(tutorialNames[i]);
    for (int i = 0; i < 2; ++i) p.playUIs.push_back(Make("playUIs" + std::to_string(i)));
    // Unlike the other lists of objects, all pick points begin switched off.
    for (int i = 0; i < 2; ++i) p.PickPoints.push_back(Make("PickPoints" + std::to_string(i), nullptr, false));

    p.PlayerNameText = Label("PlayerNameText");
    p.GoldText = Label("GoldText");
    p.city_bus_text = Label("city_bus_text");
    p.CityNameText = Label("CityNameText");
    p.CurCityName.assign(PlayManager::GameCityName.begin(), PlayManager::GameCityName.end());
    p.bottomUI = Make("bottomUI")->transform();

    for (int i = 0; i < shape.spawnPoints; ++i) {
      GameObject* s = Make("SpawnPoints" + std::to_string(i));
      // Points stand 100 apart along x, at 100, 200, 300 and 400 for the usual four, so a position
      // tells which point was used and none lies at the origin.
      s->transform()->SetLocalPosition({100.0f * static_cast<float>(i + 1), 0, 0});
      p.SpawnPoints.push_back(s);
    }
    for (int i = 0; i < shape.vehicles; ++i) {
      // All vehicles carry the Player tag, but only the first is switched on.
      GameObject* v = Make("playerTruck" + std::to_string(i), nullptr, i == 0);
      v->tag = "Player";
      p.playerTruck.push_back(v);
      // Prices follow the index: 0 for the first vehicle, 1000 for the second.
      p.TruckPrice.push_back(1000 * i);
    }
    for (int i = 0; i < shape.boardRows; ++i) {
      // Both lists grow together, so one row index fits either.
      p.CourierCompany.push_back(Label("CourierCompany" + std::to_string(i)));
      p.CostText.push_back(Label("CostText" + std::to_string(i)));
    }

    pages->FadeSettingPanel = Make("FadeSettingPanel")->AddComponent<Tween>();
    jobs->_gmMissionsLevels = JobTable::Build();
    // The one difference between the three scenes: PlayOne alone has this object.
    if (scene == "PlayOne") Make("TImerScript")->AddComponent<TImerScript>();
    // Runs last, when every field is filled, so a tweak may replace objects, add more or set
    // fields to null.
    if (shape.tweak) shape.tweak(p);
  }
};
