/*
 * Drives the promoted games popup and a second carousel frame by frame and checks which page,
 * picture and label they show. The popup sits on the catalogue's popup object, so ShowLocalAd
 * starts it and Show also runs it past its start delay. Both carousels write the static
 * UISdkInterstitial::_index and the popup's labels follow it, so what one carousel writes shows up
 * in the other's text. Tests also set that index or the popup's time by hand to reach a page
 * directly. Frame lengths of 0.5 and 0.25 s add up exactly in floating point, which lets times be
 * compared with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <string>

#include "PromoFixture.h"
#include "ads/promo/ScrollViewController.h"
#include "platform/engine/Transform.h"

namespace {

const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class PromoPopup : public PromoFixture {
protected:
  // The popup under the catalogue's popup object, hidden by the catalogue's start, then shown.
  void SetUp() override {
    PromoFixture::SetUp();
    games = Catalogue(kFourGames);
    Build([&] {
      GameObject* root = games->popAdObj.get();
      popup = root->AddComponent<UISdkInterstitial>();
      popup->content = GameObject::Create("Content", root->transform())->transform();
      // Three picture slots face a catalogue of four games, so the popup shows big0 to big2 and
      // the fourth game has no page here.
      for (int i = 0; i < 3; ++i) {
        popup->pop_image.push_back(Widget<RawImage>("BigPicture" + std::to_string(i)));
      }
      popup->dot1 = Widget<Image>("Dot1");
      popup->dot2 = Widget<Image>("Dot2");
      popup->dot3 = Widget<Image>("Dot3");
      popup->pop_icon = Widget<RawImage>("Icon");
      popup->pop_name = Widget<Text>("Name");
      popup->pop_pinglun = Widget<Text>("Reviews");
    });
    Frames(1);
    ASSERT_FALSE(games->popAdObj->activeSelf());
  }

  template <class T>
  T* Widget(const std::string& name) {
    return GameObject::Create(name, games->popAdObj->transform())->AddComponent<T>();
  }

  float Strip() const { return popup->content->localPosition().x; }
  // Gives the index of the one grey dot, and a negative number for any other pattern: -1 for no
  // grey dot, -2 for a second one, -3 for a dot neither grey nor white. White, grey, white gives
  // 1, so comparing the result with a page number checks all three dots at once.
  int GreyDot() const {
    const Image* dots[] = {popup->dot1.get(), popup->dot2.get(), popup->dot3.get()};
    int grey = -1;
    for (int i = 0; i < 3; ++i) {
      if (dots[i]->color == kGrey) {
        if (grey != -1) return -2;
        grey = i;
      } else if (!(dots[i]->color == Color::white())) {
        return -3;
      }
    }
    return grey;
  }

  // Shows the popup and runs its start sequence (0.1 s) with frames of `dt`.
  void Show(float dt = 1.0f / 60.0f) {
    games->ShowLocalAd();
    // The extra frame carries the clock past 0.1 s even if the steps add up to slightly less than
    // that.
    Seconds(0.1f + dt, dt);
  }

  MoreGames* games = nullptr;
  UISdkInterstitial* popup = nullptr;
};

TEST(ReviewCount, IsThousandsCommaAndAnUnpaddedRemainderInBrackets) {
  EXPECT_EQ(UISdkInterstitial::PinglunText(1000), "(1,0)");
  // 2047 splits into 2047 / 1000 = 2 and 2047 % 1000 = 47, and the remainder gets no leading zero,
  // so the text is not "(2,047)".
  EXPECT_EQ(UISdkInterstitial::PinglunText(2047), "(2,47)");
  EXPECT_EQ(UISdkInterstitial::PinglunText(4999), "(4,999)");
}

TEST_F(PromoPopup, ShowingItDrawsThreeReviewCountsAndShowsPageZero) {
  Show();
  EXPECT_EQ(Strip(), 892.0f);
  EXPECT_EQ(GreyDot(), 0);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(UISdkInterstitial::Instance(), popup);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(popup->pop_image[static_cast<std::size_t>(i)]->texture->name, "big" + std::to_string(i));
    const std::string& count = popup->pinglunNum[static_cast<std::size_t>(i)];
    // The shortest possible text is "(1,0)" with five characters; the check also has to come
    // before count[2] is read.
    ASSERT_GE(count.size(), 5u) << count;
    EXPECT_EQ(count.front(), '(');
    EXPECT_EQ(count[2], ',');
  }
  EXPECT_EQ(popup->pop_name->text, "Harbour Crane");
  EXPECT_EQ(popup->pop_icon->texture->name, "icon0");
  EXPECT_EQ(popup->pop_pinglun->text, popup->pinglunNum[0]);
}

// With frames of 0.5 s of game time the cycle's bounds fall on frames, and each slide of 892
// units at 3000 a second ends within one frame.
TEST_F(PromoPopup, CyclesItsPagesEveryThreeSecondsOnStrictBoundsAndJumpsBack) {
  const float dt = 0.5f;
  games->ShowLocalAd();
  Frames(2, dt);  // the start sequence ran in the first
  ASSERT_EQ(popup->time, 1.0f);
  struct Page {
    float strip;
    int page;
  };
  // A bound belongs to the page before it: at exactly 3.0 s page 0 still shows, and 3.5 s is the
  // first frame of page 1. Likewise 6.0 s is still page 1 and 6.5 s is page 2.
  auto expected = [](float t) -> Page {
    if (t <= 3.0f) return {892.0f, 0};
    if (t <= 6.0f) return {0.0f, 1};
    return {-892.0f, 2};
  };
  auto check = [&](Page want) {
    const float t = popup->time;
    EXPECT_EQ(Strip(), want.strip) << "at " << t;
    EXPECT_EQ(UISdkInterstitial::_index, want.page) << "at " << t;
    EXPECT_EQ(GreyDot(), want.page) << "at " << t;
    EXPECT_EQ(popup->pop_name->text, games->moregame_titles[static_cast<std::size_t>(want.page)]) << "at " << t;
    EXPECT_EQ(popup->pop_pinglun->text, popup->pinglunNum[static_cast<std::size_t>(want.page)]) << "at " << t;
  };
  for (float t = 1.5f; t <= 9.0f; t += dt) {
    Frames(1, dt);
    ASSERT_EQ(popup->time, t);
    check(expected(t));
  }
  // Past 9 s the strip is back on page 0 in that frame, without a slide.
  Frames(1, dt);
  // The step to 9.5 s passes the last bound, and the clock restarts at 0 instead of keeping the
  // 0.5 s left over.
  EXPECT_EQ(popup->time, 0.0f);
  check({892.0f, 0});
  Frames(1, dt);
  check({892.0f, 0});
}

TEST_F(PromoPopup, SlidesAtItsSpeedOnRealTime) {
  Show();
  // Standing exactly on the bound starts no slide yet; the next frame passes it, so all three
  // frames below move the strip.
  popup->time = 3.0f;
  Frames(3);
  // 3000 units a second over 1/60 s is 50 a frame, so the strip is at 742. The page index has
  // already changed, at the start of the slide rather than at its end.
  EXPECT_NEAR(Strip(), 892.0f - 3 * 50.0f, 0.01f);
  EXPECT_EQ(UISdkInterstitial::_index, 1);

  // Paused: the game clock stands still, the slide goes on to its end.
  Time::timeScale = 0.0f;
  const float frozen = popup->time;
  // The remaining 742 units need 15 frames of 50, and the last of them must stop at 0 instead of
  // running on to -8.
  Frames(30);
  EXPECT_EQ(popup->time, frozen);
  EXPECT_EQ(Strip(), 0.0f);
  EXPECT_EQ(UISdkInterstitial::_index, 1);
}

TEST_F(PromoPopup, PausedBeforeASlideNoneStarts) {
  Show();
  Time::timeScale = 0.0f;
  // 400 frames are over 6 s of real time, enough to pass two page bounds if the cycle did not
  // count game time.
  Frames(400);
  EXPECT_EQ(Strip(), 892.0f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
}

TEST_F(PromoPopup, HiddenWithinATenthOfASecondItsStartSequenceNeverRuns) {
  // The start sequence sets distance anew, so a 10 that survives proves that it never ran. Three
  // frames are 0.05 s, half of its delay.
  popup->distance = 10.0f;
  games->ShowLocalAd();
  Frames(3);
  popup->OnBtnCloseClick(nullptr);
  EXPECT_FALSE(games->popAdObj->activeSelf());
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(popup->time, 0.0f);
  Seconds(1.0f);
  EXPECT_EQ(popup->distance, 10.0f);
  EXPECT_EQ(popup->pop_image[0]->texture, nullptr);
}

TEST_F(PromoPopup, OpensTheGameOnViewAndClosesOrQuits) {
  Show();
  // Page 2 is the third game, and both buttons must take it from the shared index.
  UISdkInterstitial::_index = 2;
  popup->OpenBigURL();
  popup->OpenCurBannerUrl(nullptr);
  EXPECT_EQ(Application::openedUrls().size(), 2u);
  EXPECT_EQ(Application::openedUrls().back(), "https://play.google.com/store/apps/details?id=com.example.promo.three");
  EXPECT_EQ(PlayerPrefs::GetInt("url_2"), 3);

  popup->QuitGame_BtnNo();
  EXPECT_FALSE(games->popAdObj->activeSelf());
  popup->QuitGame_BtnYes();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(PromoPopup, WithoutACatalogueTheStripStillSlidesAndEachPageUpdateEndsWithAnError) {
  Show();
  // The popup object is a child of the catalogue's object and would be destroyed with it, so it is
  // detached first.
  games->popAdObj->transform()->SetParent(nullptr);
  Object::Destroy(games->gameObject());
  Frames(1);
  ASSERT_EQ(MoreGames::Instance(), nullptr);
  Log::Clear();
  popup->pop_name->text = "kept";
  // 3.5 s are about 210 frames, each ending in one error, and reach past the 3 s bound with time
  // for the slide of 0.3 s to finish.
  Seconds(3.5f);
  EXPECT_EQ(Strip(), 0.0f);
  EXPECT_EQ(popup->pop_name->text, "kept");
  EXPECT_GE(Errors().size(), 200u);
  // Equal sizes mean that the log holds nothing but errors.
  EXPECT_EQ(Errors().size(), Log::Entries().size());
}

TEST_F(PromoPopup, APageWithoutACatalogueEntryStopsAtItsIconAndOpensNothing) {
  games->moregame_titles.resize(2);
  games->moregame_url.resize(2);
  games->icon_sprite.resize(2);
  Show();
  UISdkInterstitial::_index = 2;
  // 7 s lies in the third page's span, so the next frame asks for entry 2 of lists that now end at
  // entry 1.
  popup->time = 7.0f;
  popup->pop_name->text = "page 1";
  Log::Clear();
  Frames(1);
  // The icon is looked up before the name is written, so the failed lookup leaves the old name
  // standing.
  EXPECT_EQ(popup->pop_name->text, "page 1");
  EXPECT_EQ(Errors().size(), 1u);
  World::Guard(popup, "tap", [&] { popup->OpenBigURL(); });
  EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(PromoPopup, MorePictureSlotsThanBigPicturesStopTheStartSequenceBeforeItsReset) {
  games->big_sprite.resize(2);
  popup->distance = 10.0f;
  Show();
  EXPECT_EQ(popup->pop_image[1]->texture->name, "big1");
  EXPECT_EQ(popup->pop_image[2]->texture, nullptr);
  EXPECT_EQ(Errors().size(), 1u);
  // Pictures 0 and 1 were set and slot 2 failed, which skipped the reset of distance after the
  // loop. The later frames still place the strip at distance, here the 10 set above.
  EXPECT_EQ(Strip(), 10.0f);
}

// ---- the second carousel

class SecondCarousel : public PromoPopup {
protected:
  void SetUp() override {
    PromoPopup::SetUp();
    Build([&] {
      GameObject* panel = GameObject::Create("Carousel");
      carousel = panel->AddComponent<ScrollViewController>();
      carousel->content = GameObject::Create("Strip", panel->transform())->transform();
      carousel->dot1 = GameObject::Create("D1", panel->transform())->AddComponent<Image>();
      carousel->dot2 = GameObject::Create("D2", panel->transform())->AddComponent<Image>();
      carousel->dot3 = GameObject::Create("D3", panel->transform())->AddComponent<Image>();
    });
  }
  // Hides the popup's Strip(), so a test that wants the popup's position has to call
  // PromoPopup::Strip().
  float Strip() const { return carousel->content->localPosition().x; }
  ScrollViewController* carousel = nullptr;
};

// Frames of 0.25 s put the carousel's bounds on frames.
TEST_F(SecondCarousel, DampsTowardEachPageWithoutPassingItAndSharesThePageOnView) {
  const float dt = 0.25f;
  // A wrong page set beforehand shows that the carousel writes page 0 in its first frame. The
  // popup is still hidden here and does not touch the index.
  UISdkInterstitial::_index = 2;
  Frames(1, dt);
  EXPECT_EQ(Strip(), 892.0f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(carousel->dot1->color, Color::black());

  float last = Strip();
  while (carousel->time < 5.0f) {
    Frames(1, dt);
    EXPECT_GE(Strip(), 0.0f);
    EXPECT_LE(Strip(), last);
    last = Strip();
    // The bound is strict here too: at exactly 1.0 s the carousel is still on page 0, and at 1.25
    // s on page 1.
    const int page = carousel->time > 1.0f ? 1 : 0;
    EXPECT_EQ(UISdkInterstitial::_index, page) << carousel->time;
    EXPECT_EQ((page == 1 ? carousel->dot2 : carousel->dot1)->color, Color::black()) << carousel->time;
  }
  EXPECT_NEAR(Strip(), 0.0f, 0.5f);

  // Past 5 s both steps run in one frame; then on toward the third page, never past it.
  Frames(1, dt);
  EXPECT_LT(Strip(), 0.0f);
  EXPECT_EQ(UISdkInterstitial::_index, 2);
  EXPECT_EQ(carousel->dot3->color, Color::black());
  while (carousel->time < 10.0f) {
    Frames(1, dt);
    EXPECT_GE(Strip(), -892.0f);
  }
  EXPECT_NEAR(Strip(), -892.0f, 0.5f);
  // This frame passes 10 s, and the strip jumps straight to 892 without damping.
  Frames(1, dt);
  EXPECT_EQ(carousel->time, 0.0f);
  EXPECT_EQ(Strip(), 892.0f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(carousel->dot1->color, Color::black());
}

TEST_F(SecondCarousel, ThePopupsLabelsFollowWhicheverCarouselWroteLast) {
  Show();
  // With the frames of Show() this makes about 1.3 s, past the carousel's first bound at 1 s but
  // short of the popup's at 3 s. The popup's text therefore names the second game while its own
  // strip still stands on page 0.
  Seconds(1.2f);
  EXPECT_EQ(UISdkInterstitial::_index, 1);
  EXPECT_EQ(popup->pop_name->text, "Snow Plough");
  EXPECT_EQ(PromoPopup::Strip(), 892.0f);
}

TEST(SmoothDamp, ArrivesWithoutOvershootAndStandsStillWithoutTime) {
  float velocity = 0.0f;
  // A step of no time must return the current value, whatever the formula divides by.
  EXPECT_EQ(ScrollViewController::SmoothDamp(892.0f, 0.0f, velocity, 0.3f, 0.0f), 892.0f);
  float x = 892.0f;
  // 600 steps of 1/60 s are 10 s, over thirty times the smoothing time of 0.3 s. The velocity is
  // passed by reference and carries over from step to step.
  for (int i = 0; i < 600; ++i) {
    const float next = ScrollViewController::SmoothDamp(x, 0.0f, velocity, 0.3f, 1.0f / 60.0f);
    ASSERT_GE(next, 0.0f);
    ASSERT_LE(next, x);
    x = next;
  }
  EXPECT_NEAR(x, 0.0f, 1e-3f);
  velocity = 0.0f;
  // Already at the target with no time passing, a division of 0 by 0 would give NaN, which equals
  // nothing and would fail these two checks.
  EXPECT_EQ(ScrollViewController::SmoothDamp(0.0f, 0.0f, velocity, 0.3f, 0.0f), 0.0f);
  EXPECT_EQ(velocity, 0.0f);
  // A very long frame comes close without passing.
  EXPECT_NEAR(ScrollViewController::SmoothDamp(892.0f, -892.0f, velocity, 0.3f, 30.0f), -892.0f, 1.0f);
}

}  // namespace
