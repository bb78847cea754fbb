/*
 * Opens the garage, home and driving scenes and checks that their menu pages are wired up, then
 * taps through them as a player would. The first suite looks at each scene just after opening:
 * tween groups, fades, exit menu, sliders and buttons. The other tests tap or press the back key,
 * step enough frames for the tweens to play, and check which panels are left showing. Pages have
 * to move while the game is paused, so their tweens must ignore the time scale.
 */
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "game/audio/SoundManager.h"
#include "game/core/PlayManager.h"
#include "game/jobs/MapSelection.h"
#include "game/layout/DeviceUtil.h"
#include "game/screens/UIAnimation.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Social.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace {

using Names = std::vector<std::string>;

class ScenePages : public SceneFixture {
protected:
  UIAnimation& ui() { return *UIAnimation::instance; }
  PlayManager& pm() { return *PlayManager::instance; }
};

struct SceneRow {
  const char* scene;
  Names buttons;  // page operations a player reaches, on shown pages or the pages they open
};

void PrintTo(const SceneRow& row, std::ostream* os) { *os << row.scene; }

class EachScenePages : public ScenePages, public ::testing::WithParamInterface<SceneRow> {};

TEST_P(EachScenePages, HoldTheTweenGroupsTheOperationsNeed) {
  const std::string scene = GetParam().scene;
  Open(scene);
  UIAnimation& pages = ui();

  // Fades: both full-screen fades carry a completion event; the dim pauses the driving scene and
  // has a rewind event for the settings close.
  for (Tween* fade : {pages.FadePanel.get(), pages.FadePanelReverce.get(), pages.FadeSettingPanel.get()}) {
    // Asserted, not expected, because the next line reads through the pointer.
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->hasOnComplete) << fade->name;
  }
  EXPECT_TRUE(pages.FadeSettingPanel->onRewind.has_value());
  ASSERT_TRUE(pages.InfoPanel);
  EXPECT_EQ(pages.InfoPanel->gameObject(), pm().InfoPanel.get());

  // Groups: the home page in every scene; an unflagged settings page, so the pause holds.
  std::vector<const std::vector<Ref<Tween>>*> groups{&pages.HomePage, &pages.Store, &pages.SettingsPage,
                                                     &pages.ExitMenu};
  // Only these scenes fill the extra groups, so they are checked only there.
  if (scene == "Home") groups.push_back(&pages.CityMap);
  if (scene == "PlayOne") {
    groups.push_back(&pages.JobPage);
    groups.push_back(&pages.JobCompletePage);
    EXPECT_FALSE(pages.JobPage.front()->hasOnComplete);
  }
  for (const auto* group : groups) {
    // An empty group ends the test here, before front() is called on the exit menu's group further
    // down.
    ASSERT_FALSE(group->empty());
    for (const auto& t : *group) {
      ASSERT_TRUE(t);
      // Pausing sets the time scale to 0; a tween that followed it would stand still and its page
      // could never open or close.
      EXPECT_TRUE(t->ignoreTimeScale) << t->name;
    }
  }
  for (const auto& t : pages.SettingsPage) EXPECT_FALSE(t->hasOnComplete);
  // Works both ways: the map group must be filled in Home and empty in the other scenes.
  EXPECT_EQ(pages.CityMap.empty(), scene != "Home");

  // The exit menu: hidden at start, not under ExitPanel, one of its three backgrounds drawn.
  GameObject* menu = pages.ExitMenu.front()->gameObject();
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_FALSE(menu->transform()->IsChildOf(pm().ExitPanel->transform()));
  // Counts the backgrounds that are switched on. Zero would leave the menu bare, and two would
  // draw one over the other.
  int backgrounds = 0;
  for (const Ref<GameObject>& bg : {pages.BgImg1, pages.BgImg2, pages.BgImg3}) {
    ASSERT_TRUE(bg);
    EXPECT_TRUE(bg->transform()->IsChildOf(menu->transform()));
    backgrounds += bg->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(backgrounds, 1);

  // The settings panel's sliders, and the sound they set.
  for (Slider* slider : {pm().EffectSlider.get(), pm().MusicSlider.get()}) {
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->transform()->IsChildOf(pm().SettingPanel->transform()));
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 1.0f);
    // Both sliders start at the top of their 0 to 1 range.
    EXPECT_EQ(slider->value(), 1.0f);
  }
  ASSERT_TRUE(SoundManager::soundInstance);
  EXPECT_TRUE(SoundManager::soundInstance->Horn && SoundManager::soundInstance->BGMusic);

  // Find throws when there is no such object. Catching that for each name reports all missing
  // buttons in one run.
  for (const auto& button : GetParam().buttons) EXPECT_NO_THROW(Find(button)) << button;
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

INSTANTIATE_TEST_SUITE_P(
    All, EachScenePages,
    ::testing::Values(SceneRow{"garage",
                               {"GarageToStoreButton", "StoreToGarageButton", "GarageToSettingsButton",
                                "SettingsToGarageButton", "ExitOnButtonButton", "InfoActiveButton", "PageToHomeButton",
                                "DoResetButton", "PlayMusicButton"}},
                      SceneRow{"Home",
                               {"GarageToStoreButton", "StoreToGarageButton", "GarageToSettingsButton",
                                "SettingsToGarageButton", "ExitOnButtonButton", "GarageToCityMapButton",
                                "CityMapToGarageButton", "MapToGarageButton", "SceneTwoButton", "SelectPoint0Button",
                                "SelectPoint1Button", "SelectPoint2Button", "SelectPoint3Button", "PlayMusicButton"}},
                      SceneRow{"PlayOne", {"GarageToSettingsButton", "ExitOnButtonButton", "PlayMusicButton"}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST_F(ScenePages, TheExitMenuAndTheStoreDimSwitchThemselvesOffOncePlayedBack) {
  Open("garage");
  Tap("ExitOnButtonButton");
  Frames(20);
  ASSERT_TRUE(Shown("ExitMenu0"));
  Tap("ExitMenu0/ExitToGameButton");
  // The tap only starts the slide back; the menu may be switched off only when that has played to
  // its end, some frames later.
  EXPECT_TRUE(Shown("ExitMenu0"));  // sliding away
  Frames(20);
  EXPECT_FALSE(Shown("ExitMenu0"));
  EXPECT_TRUE(Shown("HomeGarage"));

  // Opened by the back key after the frame's tweens moved, closed before it ever moved.
  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  // Held for a single frame, so the key counts as one press.
  Input::SetKey(KeyCode::Escape, false);
  ASSERT_TRUE(Shown("ExitMenu0"));
  // The quit dialog opened on the same key lies over the menu.
  Tap("UnShowUIButton");
  Tap("ExitMenu0/ExitToGameButton");
  // One frame is enough here, since a menu that never moved has nothing to play back.
  Frames(1);
  EXPECT_FALSE(Shown("ExitMenu0"));

  Tap("GarageToStoreButton");
  Frames(20);
  EXPECT_TRUE(Shown("FadeSettingPanel"));
  Tap("StoreToGarageButton");
  Frames(20);
  // The dim must go with the store, or it would stay lying over the home page.
  EXPECT_FALSE(Shown("FadeSettingPanel"));
  EXPECT_FALSE(Shown("StorePanel"));
  EXPECT_TRUE(Shown("HomeGarage"));
  EXPECT_TRUE(Problems().empty()) << ::testing::PrintToString(Problems());
}

TEST_F(ScenePages, BackKeyWhileDrivingPausesUntilTheExitMenuReturnsToTheHud) {
  Open("PlayOne");
  Input::SetKey(KeyCode::Escape, true);
  Frames(5);
  Input::SetKey(KeyCode::Escape, false);
  Frames(5);
  // Frames are still stepped while the time scale is 0, which is why the panels can open during
  // the pause.
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_TRUE(Shown("ExitMenu0"));
  EXPECT_FALSE(Shown("playUIs0"));

  Tap("ExitMenu0/ExitToGameButton");
  // The exit menu's tweens ignore the time scale, so they play back although the game is still
  // paused when the button is tapped.
  Frames(20);
  EXPECT_EQ(Time::timeScale, 1.0f);
  for (const char* on : {"PlayPanel", "TimerPanel", "MiniMap", "MinMapObj", "playUIs0"}) EXPECT_TRUE(Shown(on)) << on;
  for (const char* off : {"SettingPanel", "PausePanel", "ExitMenu0", "FadeSettingPanel"})
    EXPECT_FALSE(Shown(off)) << off;
}

TEST_F(ScenePages, EachMapPointTakesItsStartPlaceToTheDrive) {
  Open("Home");
  // First run: point 2 (Budapest) lit, start place 0.
  EXPECT_EQ(Find("SelectPoint2Button").GetComponent<Image>()->sprite.get(), SceneKit::Art("map_point_selected"));
  EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), 0);

  Tap("GarageToCityMapButton");
  // Indexed by map point, the value is its start place: point 0 leads to place 1, point 1 to 3,
  // point 2 to 0 and point 3 to 2. No two points share a place.
  const int places[] = {1, 3, 0, 2};
  for (int n = 0; n < 4; ++n) {
    Tap("SelectPoint" + std::to_string(n) + "Button");
    EXPECT_EQ(PlayerPrefs::GetInt("MapSelected"), n);
    EXPECT_EQ(PlayerPrefs::GetInt("SpawnPoint"), places[n]) << n;
  }

  // The last one picked is the one driven: point 1 leads to Vienna's start place, 3.
  Tap("SelectPoint1Button");
  Tap("SceneTwoButton");
  // Leaves time for the change of scene; the assert below stops the test if the drive has not
  // opened, as the bus is read next.
  Seconds(1.2f);
  ASSERT_EQ(SceneManager::GetActiveScene().name, "PlayOne");
  EXPECT_EQ(pm().playerIns->transform()->position(), Find("SpawnPoints3").transform()->position());
}

TEST_F(ScenePages, LeavingTheMapForTheStoreClosesTheMapOnceItHasPlayedBack) {
  Open("Home");
  Tap("GarageToCityMapButton");
  // At 60 frames a second this is about two thirds of a second, time for the map to open fully
  // before it is left.
  Frames(40);
  ASSERT_TRUE(Shown("CityMapPanel"));
  Tap("MapToGarageButton");
  Frames(40);
  // The map has to be switched off, not just moved away, and the fade with it, so that neither is
  // left over the store.
  EXPECT_FALSE(Shown("CityMapPanel"));
  EXPECT_FALSE(Shown("FadePanel"));
  EXPECT_TRUE(Shown("TruckPanel"));
}

}  // namespace
