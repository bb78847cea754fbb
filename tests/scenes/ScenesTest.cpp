/*
 * Opens the garage, shop and driving scenes and checks what they start with, which names in them
 * are unique and where their buttons lead. The checks go through the fixture: it finds objects by
 * name or by the end of their path, and its taps fail on a covered button, so a walk through the
 * scenes also shows that the buttons tapped were in reach. The waits after a tap matter, since a
 * change of scene takes some frames or about a second. State that outlasts a scene is read from
 * PlayerPrefs, the time scale and static instances.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "SceneFixture.h"
#include "ads/publisher/PublisherSettings.h"
#include "game/core/PlayManager.h"
#include "game/jobs/NewGameManager.h"
#include "game/jobs/TImerScript.h"
#include "game/layout/DeviceUtil.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"
#include "scenes/Scenes.h"

namespace {

using Names = std::vector<std::string>;

// The order counts: EachScene collects the active panels in this order and compares the result
// with a row's list as a vector. Each name must also occur exactly once in all three scenes, as
// the lookup throws on none or several.
const Names kPanels{"PlayPanel",       "TimerPanel",    "MiniMap",         "MiniButton",        "GoodsPanel",
                    "TimeOutPanel",    "PausePanel",    "SettingPanel",    "InfoPanel",         "StorePanel",
                    "CompletePanel",   "HomeGarage",    "GarageMiddlePanel", "JobPanel",        "ProfileTopPanel",
                    "ProfileBottomPanel", "FinePanel",  "GoodsInfoPanel",  "CityMapPanel",      "LoadingScreen",
                    "MinMapObj",       "TruckPanel",    "TrailerPanel"};

class Scenes : public SceneFixture {};

struct SceneRow {
  const char* scene;
  Names shown;  // of the 23 panels at start
};

void PrintTo(const SceneRow& row, std::ostream* os) { *os << row.scene; }

class EachScene : public Scenes, public ::testing::WithParamInterface<SceneRow> {};

TEST_P(EachScene, BuildsAndStartsWithItsPanelsAndManagers) {
  Open(GetParam().scene);

  EXPECT_EQ(Scene(), GetParam().scene);
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
  ASSERT_TRUE(PlayManager::instance);
  EXPECT_TRUE(NewGameManager::instance);
  EXPECT_TRUE(UIAnimation::instance);
  EXPECT_EQ(NewGameManager::instance->_gmMissionsLevels.size(), 4u);

  Names shown;
  // activeSelf reads the panel's own flag, so a panel switched on under an inactive parent counts
  // as shown here, unlike in Shown(), which uses activeInHierarchy.
  for (const auto& panel : kPanels)
    if (Find(panel).activeSelf()) shown.push_back(panel);
  EXPECT_EQ(shown, GetParam().shown);

  // Every panel reference of the manager is set, and the loading screen has its dots.
  PlayManager& pm = *PlayManager::instance;
  for (const auto& panel : kPanels) EXPECT_EQ(Matches(panel).size(), 1u) << panel;
  EXPECT_GE(pm.LoadingScreen->transform()->childCount(), 3);
  EXPECT_TRUE(pm.ExitPanel && pm.QualityPanel && pm.HandBrake_UI && pm.CityNameText);
  EXPECT_EQ(pm.SpawnPoints.size(), 4u);
  EXPECT_EQ(pm.playerTruck.size(), 5u);
  EXPECT_EQ(pm.TruckPrice, (std::vector<int>{0, 2500, 6000, 12000, 20000}));
  EXPECT_EQ(pm.CityNameText->text, "BUS STATION - Budapest");
  // Compares addresses: the player's vehicle must be the very object named playerTruck0, not one
  // like it.
  EXPECT_EQ(pm.playerIns.get(), &Find("playerTruck0"));
}

INSTANTIATE_TEST_SUITE_P(
    All, EachScene,
    ::testing::Values(SceneRow{"garage", {"HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel"}},
                      SceneRow{"PlayOne", {"PlayPanel", "TimerPanel", "MiniMap", "MinMapObj"}},
                      SceneRow{"Home", {"ProfileTopPanel", "TruckPanel"}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(Scenes, NamesThatScriptsUseAreUniqueInTheirScene) {
  // A '/' makes the lookup compare the end of the path. The garage has an ExitToGameButton under
  // both SettingPanel and ExitMenu0, so the bare name would match two objects; with its parent in
  // front each matches one.
  const std::map<std::string, Names> needed{
      {"garage",
       {"PlayManager", "NewGameManager", "UIAnimation", "SceneThreeButton", "SceneThree_nextButton",
        "PanelSettings10Button", "PanelSettings18Button", "PanelSettings11Button", "PlayerNameText", "GoldText",
        "QuitGameButton", "GamelinkButton", "MoreGamesButton", "SceneOneButton", "GetPlayerProfileButton",
        "PanelSettings0Button", "ResetSaveDataButton", "SaveDataCheckButton", "PanelSettings13Button",
        "PanelSettings14Button", "PanelSettings15Button", "SteerOn", "TouchOn", "AccelerometerOn", "ExitPanel",
        "LoadingScreen", "SpawnPoints0", "playerTruck4", "SettingPanel/ExitToGameButton", "ExitMenu0/ExitToGameButton"}},
      {"Home",
       {"city_bus_text", "HomeCallButton", "DriveButton", "SceneTwoButton", "CityMapToGarageButton",
        "PanelSettings18Button", "PlayerNameText", "GoldText", "CityMapPanel", "TruckPanel"}},
      {"PlayOne",
       {"PanelSettings4Button", "GameContinueButton", "PausePanel/RetryButton", "SceneThreeButton",
        "PausePanel/HomeCallButton", "TimeOutPanel/RetryButton", "TimeOutPanel/HomeCallButton",
        "HomeCallLevelcompButton", "TutorialSetting0Button",
        "TImerScript", "FuelSlider", "GoodsDamageSlider", "QualityPanel", "shache", "bottomUI", "playUIs0",
        "PickPoints3", "Drop_11", "Drop_45", "HandBrake_UI", "LoadingImageButton"}},
  };
  for (const auto& [scene, names] : needed) {
    Open(scene);
    // A count of 0 is a missing object and 2 or more an ambiguous name. Find would throw on both;
    // here the scene and name are reported and the loop goes on.
    for (const auto& name : names) EXPECT_EQ(Matches(name).size(), 1u) << scene << ": " << name;
    for (const auto& panel : kPanels) EXPECT_EQ(Matches(panel).size(), 1u) << scene << ": " << panel;
  }
}

TEST_F(Scenes, EveryButtonCallsWhatItIsNamedAfterAndEveryFlowOperationHasOne) {
  std::set<std::string> buttons;
  for (const char* scene : {"garage", "Home", "PlayOne"}) {
    Open(scene);
    for (const auto& o : world->objects())
      if (const Button* b = o->GetComponent<Button>()) {
        // Job rows are named after their board field (the job-list prompt's "PromptRow<i>"), their
        // accept controls "AcceptButton<i>"; an accept control takes its listener when it starts.
        const bool jobRow = o->name.starts_with("missionButArray") || o->name.starts_with("AcceptButton") ||
                            o->name.starts_with("PromptRow");
        // The more-games page's entries carry their catalogue index in their names.
        const Transform* parent = o->transform()->parent();
        // Only a direct child of moreGameObj whose name doesn't end in Button is let off; other
        // buttons on that page are held to the naming rule.
        const bool promoEntry = parent && parent->gameObject()->name == "moreGameObj" && !o->name.ends_with("Button");
        if (!jobRow && !promoEntry) {
          EXPECT_TRUE(o->name.ends_with("Button")) << o->Path();
          EXPECT_GE(b->onClick.size(), 1u) << o->Path();
        }
        // Names from all three scenes gather in one set, so an operation needs its button in just
        // one of them: SceneTwo is satisfied by SceneTwoButton in Home.
        buttons.insert(o->name);
      }
  }
  for (const char* op : {"SceneTwo", "Retry", "SceneThree", "SceneThree_next", "HomeCall", "HomeCallLevelcomp",
                         "LoadingImage", "ExitToGame", "GameContinue",
                         "GetPlayerProfile", "TutorialSetting0", "ResetSaveData", "SaveDataCheck",
                         "QuitGame", "Gamelink", "MoreGames", "SceneOne"})
    EXPECT_TRUE(buttons.contains(std::string(op) + "Button")) << op;
}

TEST_F(Scenes, FlowButtonsAreOnThePagesAPlayerSees) {
  Open("garage");
  EXPECT_TRUE(Shown("SceneThreeButton"));

  Open("Home");
  EXPECT_TRUE(Shown("DriveButton"));
  EXPECT_FALSE(Shown("SceneTwoButton"));
  Tap("DriveButton");
  EXPECT_TRUE(Shown("SceneTwoButton"));
  EXPECT_EQ(Find("city_bus_text").GetComponent<Text>()->text, "Select  City");

  Open("PlayOne");
  EXPECT_TRUE(Shown("PanelSettings4Button"));
  Tap("PanelSettings4Button");
  EXPECT_EQ(Time::timeScale, 0.0f);
  for (const char* b : {"GameContinueButton", "PausePanel/RetryButton", "SceneThreeButton", "PausePanel/HomeCallButton"})
    EXPECT_TRUE(Shown(b)) << b;
  Tap("GameContinueButton");
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(Shown("PanelSettings4Button"));
  EXPECT_FALSE(Shown("PausePanel"));
}

TEST_F(Scenes, APlayerGoesFromTheGarageToTheShopToDrivingAndBack) {
  Open("garage");
  Tap("SceneThreeButton");
  EXPECT_TRUE(Shown("LoadingScreen"));
  // This change of scene is done within two frames, while the one from the shop to the drive below
  // takes longer.
  Frames(2);
  ASSERT_EQ(Scene(), "Home");
  EXPECT_EQ(PlayerPrefs::GetInt("ThisScene"), 2);
  EXPECT_EQ(Find("city_bus_text").GetComponent<Text>()->text, "Select  Bus");

  Tap("DriveButton");
  Tap("SceneTwoButton");
  // Brackets the load time: after 0.5 s the shop is still active behind the loading screen, after
  // 1.1 s and a frame the driving scene is.
  Seconds(0.5f);
  EXPECT_EQ(Scene(), "Home");
  EXPECT_TRUE(Shown("LoadingScreen"));
  Seconds(0.6f);
  Frames(1);
  ASSERT_EQ(Scene(), "PlayOne");
  EXPECT_EQ(PlayerPrefs::GetInt("Preview"), 1);
  EXPECT_EQ(Find("playerTruck0").transform()->position(), Find("SpawnPoints0").transform()->position());

  // Paused, back to the shop.
  Tap("PanelSettings4Button");
  Tap("SceneThreeButton");
  Frames(2);
  ASSERT_EQ(Scene(), "Home");
  EXPECT_EQ(PlayerPrefs::GetInt("Preview"), 0);

  // Driving again, then home from the pause page.
  Tap("DriveButton");
  Tap("SceneTwoButton");
  Seconds(1.2f);
  ASSERT_EQ(Scene(), "PlayOne");
  Tap("PanelSettings4Button");
  Tap("PausePanel/HomeCallButton");
  // Pausing set the time scale to 0; the tap must set it back before the garage comes up, so it is
  // read ahead of the frames that change the scene.
  EXPECT_EQ(Time::timeScale, 1.0f);
  Frames(2);
  ASSERT_EQ(Scene(), "garage");
  EXPECT_EQ(PlayerPrefs::GetInt("ThisScene"), 0);
  EXPECT_TRUE(Shown("SceneThreeButton"));

  // And from the shop straight home.
  Tap("SceneThreeButton");
  Frames(2);
  Tap("HomeCallButton");
  Frames(2);
  EXPECT_EQ(Scene(), "garage");
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(Scenes, RetryFromThePausePageRestartsTheDrive) {
  Open("PlayOne");
  Tap("PanelSettings4Button");
  Tap("PausePanel/RetryButton");
  Seconds(1.2f);
  // The scene has the same name before and after a retry, so this line can't tell a restart from
  // the paused drive; the time scale, 0 while paused, does.
  EXPECT_EQ(Scene(), "PlayOne");
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(Shown("PanelSettings4Button"));
}

TEST_F(Scenes, TheCountdownOfTheDrivingSceneIsGoneInTheShop) {
  Open("PlayOne");
  // Checked first so that the false below means the instance went away with its scene, not that it
  // was never set.
  EXPECT_TRUE(TImerScript::instance);
  Open("Home");
  EXPECT_FALSE(TImerScript::instance);
}

}  // namespace

TEST_F(Scenes, TheGaragesMoreGamesButtonOpensTheDevelopersPageOfThePublisherSettings) {
  PublisherSettings::Use({"store.example", "Some+Developer", "https://publisher.example/push", false});
  Open("garage");
  Tap("MoreGamesButton");
  ASSERT_FALSE(Application::openedUrls().empty());
  // Built from the first two settings: the store host, then the developer name as the id, with its
  // '+' passed through unchanged.
  EXPECT_EQ(Application::openedUrls().back(), "https://store.example/store/apps/developer?id=Some+Developer");
  PublisherSettings::Use(PublisherSettings::Load());
}
