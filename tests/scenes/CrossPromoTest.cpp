/*
 * Taps through the garage and home scenes and checks which promo pages show, which buttons they
 * cover and what lasts from one scene to the next. Part of the promo state is static and outlives
 * a scene, so the fixture resets it before each test. Within a test it is left alone, which is how
 * reopening the garage can show what happens only once per process.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "ads/promo/MoreGames.h"
#include "ads/promo/StartPromp.h"
#include "ads/promo/UISdkInterstitial.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/TweenPosition.h"

namespace {

class CrossPromoScenes : public SceneFixture {
protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // Without this reset a popup shown in one test would count as shown in the next, and the
    // slide-in could not be seen again.
    StartPromp::startupAdShown = false;
    StartPromp::startup = false;
    UISdkInterstitial::_index = 0;
  }
  // Local x of the popup: 20 when it has slid in, -300 when it is away.
  float PopupX() { return Find("start_popup").transform()->localPosition().x; }
};

TEST_F(CrossPromoScenes, TheGarageHoldsTheCatalogueWithAPictureForEveryGame) {
  Open("garage");
  MoreGames* games = MoreGames::Instance();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(MoreGames::count, 4);
  EXPECT_EQ(games->moregame_url.size(), 4u);
  EXPECT_EQ(games->moregame_des.size(), 4u);
  EXPECT_GE(games->icon_sprite.size(), 4u);
  EXPECT_GE(games->big_sprite.size(), 3u);
  for (const std::string& package : games->moregame_url) EXPECT_TRUE(MoreGames::StorePage(package)) << package;
  for (const char* hidden : {"popAdObj", "moreGameObj", "quitGameObj", "PromoMask"})
    EXPECT_FALSE(Find(hidden).activeSelf()) << hidden;
  EXPECT_TRUE(Problems().empty());

  // It lives for the process: the other scenes reach it, and a later garage's copy goes.
  Open("Home");
  EXPECT_EQ(MoreGames::Instance(), games);
  Open("garage");
  EXPECT_EQ(MoreGames::Instance(), games);
  EXPECT_EQ(Matches("moreGameObj").size(), 1u);
}

TEST_F(CrossPromoScenes, ThePopupAndThePageCoverTheMenuAndTheirButtonsAreInReach) {
  Open("garage");
  Tap("ShowLocalAdButton");
  Seconds(0.5f);
  // The menu's button must not be reachable through the popup, while the popup's own buttons below
  // must be.
  EXPECT_TRUE(Covered("SceneThreeButton"));
  for (const char* name : {"popAdObj/OpenBigURLButton", "popAdObj/OpenCurBannerUrlButton", "popAdObj/OnBtnCloseClickButton",
                           "QuitGame_BtnMoreGameButton", "QuitGame_BtnNoButton", "QuitGame_BtnYesButton",
                           "OnDownloadClickButton", "ClosePopAdButton", "DownGameButton"})
    EXPECT_FALSE(Covered(name)) << name << " is covered by " << (Under(name) ? Under(name)->Path() : "nothing");
  // Closes the quit dialog before the next page is opened over the same menu.
  Tap("QuitGame_BtnNoButton");
  Frames(1);

  Tap("MoreGamePageButton");
  Frames(1);
  EXPECT_TRUE(Covered("SceneThreeButton"));
  for (const char* name : {"Game0", "Game1", "Game2", "Game3", "Banner0", "moreGameObj/OnBtnCloseClickButton",
                           "OpenMoreGamesButton", "DownloadForFreeButton"})
    EXPECT_FALSE(Covered(name)) << name << " is covered by " << (Under(name) ? Under(name)->Path() : "nothing");
}

TEST_F(CrossPromoScenes, TheStartPopupSlidesInOncePerProcessClearOfTheMenuButtons) {
  Open("garage");
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(PopupX(), 20.0f);
  for (const char* name : {"Yes_sureButton", "NothanksButton", "SceneThreeButton", "GarageToSettingsButton"})
    EXPECT_FALSE(Covered(name)) << name << " is covered by " << (Under(name) ? Under(name)->Path() : "nothing");
  Tap("NothanksButton");
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(PopupX(), -300.0f);
  // Declining the offer stores nothing under this key.
  EXPECT_FALSE(PlayerPrefs::HasKey("startupoffer"));

  Open("Home");
  Open("garage");
  Seconds(1.0f);
  // Same process, second visit: the popup stays away although a full second has passed.
  EXPECT_FLOAT_EQ(PopupX(), -300.0f);
  EXPECT_FALSE(Find("splashScreen").activeSelf());
}

}  // namespace
