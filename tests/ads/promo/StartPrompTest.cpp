/*
 * Checks the start popup's slide in and out and the timer that hides the splash screen. MakePopup
 * builds both under one canvas, and the component's start and button effects come with the frames
 * that a test runs afterwards. Whether the popup slides in depends on the static startupAdShown,
 * which outlives a scene and is cleared by the fixture between tests.
 */
#include <gtest/gtest.h>

#include "PromoFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

class StartPopup : public PromoFixture {
protected:
  // A menu scene's popup (sliding in over 0.5 s) and its splash screen.
  StartPromp* MakePopup() {
    StartPromp* p = nullptr;
    Build([&] {
      GameObject* canvas = GameObject::Create("Canvas");
      GameObject* popup = GameObject::Create("StartPopup", canvas->transform());
      auto* tween = popup->AddComponent<TweenPosition>();
      tween->from = {0.0f, -800.0f, 0.0f};
      tween->to = {0.0f, 0.0f, 0.0f};
      tween->SetDuration(0.5f);
      p = canvas->AddComponent<StartPromp>();
      p->start_popup = tween;
      p->splashScreen = GameObject::Create("Splash", canvas->transform());
    });
    return p;
  }
};

TEST_F(StartPopup, SlidesInAtTheFirstStartAndHidesTheSplashAfterTenSeconds) {
  StartPromp* p = MakePopup();
  const float dt = 0.5f;
  Frames(1, dt);
  EXPECT_TRUE(StartPromp::startupAdShown);
  EXPECT_EQ(p->start_popup->direction(), TweenDirection::Forward);
  // The slide lasts 0.5 s, as long as this one frame, so it may be running or already finished.
  EXPECT_TRUE(p->start_popup->isPlaying() || p->start_popup->isComplete());
  Frames(18, dt);
  // 19 frames of 0.5 s have taken 9.5 s off the timer's 10.
  EXPECT_EQ(p->timer, 0.5f);
  EXPECT_TRUE(p->splashScreen->activeSelf());
  // The frame that brings the timer to exactly 0 hides the splash and starts again at 10.
  Frames(1, dt);
  EXPECT_FALSE(p->splashScreen->activeSelf());
  EXPECT_EQ(p->timer, 10.0f);
}

TEST_F(StartPopup, ALaterSceneStartShowsNoPopupAndHidesTheSplashAtOnce) {
  MakePopup();
  Frames(1);
  // The first popup has set startupAdShown, and a scene change leaves static fields as they are.
  SceneManager::LoadScene(1);
  Frames(1);
  StartPromp* second = MakePopup();
  Frames(1);
  EXPECT_FALSE(second->splashScreen->activeSelf());
  EXPECT_EQ(second->start_popup->progress(), 0.0f);
  EXPECT_FALSE(second->start_popup->isPlaying());
}

TEST_F(StartPopup, AButtonSlidesThePopupOutInTheNextFrame) {
  StartPromp* p = MakePopup();
  Seconds(1.0f);
  ASSERT_TRUE(p->start_popup->isComplete());
  p->Nothanks();
  // The button leaves the tween alone; the frame that follows turns it round.
  EXPECT_EQ(p->start_popup->direction(), TweenDirection::Forward);
  Frames(1);
  EXPECT_FALSE(StartPromp::startup);
  EXPECT_EQ(p->start_popup->direction(), TweenDirection::Backwards);
  EXPECT_FALSE(PlayerPrefs::HasKey("startupoffer"));
}

TEST_F(StartPopup, ThePositiveButtonMarksTheStoreOnceForAll) {
  StartPromp* p = MakePopup();
  Frames(1);
  p->Yes_sure();
  Frames(1);
  // A second press must leave the stored value at 1, so it is a mark and not a count.
  p->Yes_sure();
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetInt("startupoffer"), 1);
  EXPECT_EQ(p->start_popup->direction(), TweenDirection::Backwards);
}

TEST_F(StartPopup, TheSplashTimerStandsStillWhileTheGameIsPaused) {
  StartPromp* p = MakePopup();
  Frames(1);
  const float left = p->timer;
  Time::timeScale = 0.0f;
  // Twice the splash's ten seconds pass in frames, but none of it is game time.
  Seconds(20.0f);
  EXPECT_EQ(p->timer, left);
  EXPECT_TRUE(p->splashScreen->activeSelf());
}

}  // namespace
