/*
 * Plays tweens frame by frame and checks their progress, the property they drive and the events
 * they fire. MakeTween builds a 0.5 s tween, which takes 30 frames of 1/60 s, so the frame counts
 * in the tests translate directly into progress. Listeners come in two kinds: plain lambdas that
 * count events in the fixture, and methods of a Page found by name through its method table. Page
 * records its calls in order, which lets the tests check how the event treats removal, failure and
 * destruction while it is running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Widgets.h"
#include "support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Page code in miniature: callbacks by name, one of them one-shot as the menu pages use them.
class Page : public Behaviour {
public:
  Ref<Tween> tween;
  std::vector<std::string> calls;
  int* counted = nullptr;  // outlives the page
  bool completeSeenInLateUpdate = false;

  void LateUpdate() override {
    // Latches the result: once a completed tween has been seen here the flag stays set, so a test
    // can check it after the frame.
    if (tween && tween->isComplete()) completeSeenInLateUpdate = true;
  }
  void OnFinished() {
    calls.push_back("OnFinished");
    // Removes the listener from inside the event's own call, so the event has to cope with its
    // list changing while it runs.
    tween->onComplete.RemoveListener(this, "OnFinished");
  }
  void Count() {
    calls.push_back("Count");
    if (counted) ++*counted;
  }
  void Code(int c) { calls.push_back("Code" + std::to_string(c)); }
  void Fail() { throw std::out_of_range("bad page index"); }
  void DestroyTweenObject() { Object::Destroy(tween->gameObject()); }

  const MethodTable& Methods() const override {
    // Listeners are registered by these strings, so a callback missing from the table is refused
    // by AddListener. The table is static and built once for all pages.
    static const MethodTable t = MethodTable()
                                     .Add("OnFinished", &Page::OnFinished)
                                     .Add("Count", &Page::Count)
                                     .Add("Code", &Page::Code)
                                     .Add("Fail", &Page::Fail)
                                     .Add("DestroyTweenObject", &Page::DestroyTweenObject);
    return t;
  }
};

class TweenTest : public TestWorld {
protected:
  Tween* MakeTween(TweenProperty p = TweenProperty::LocalPosition, float duration = 0.5f) {
    GameObject* go = GameObject::Create("Panel");
    Tween* t = go->AddComponent<Tween>(p);
    t->from = glm::vec3(0.0f);
    // The three components differ, so a test can tell which one a property was driven by.
    t->to = glm::vec3(10.0f, 20.0f, 30.0f);
    t->SetDuration(duration);
    return t;
  }
  Page* MakePage(Tween* t) {
    // The object's name matters: the log line for a failing callback contains it.
    Page* p = GameObject::Create("UIAnimation")->AddComponent<Page>();
    p->tween = t;
    return p;
  }
  // Counts of each event, by plain listeners.
  void CountEvents(Tween* t) {
    t->onComplete.AddListener([this] { ++completes; });
    // The rewind event is optional and has to be created before a listener can be added. A tween
    // that skips this helper has none.
    t->onRewind.emplace();
    t->onRewind->AddListener([this] { ++rewinds; });
  }
  int completes = 0;
  int rewinds = 0;
};

TEST_F(TweenTest, ForwardPlayMovesItsPropertyOverTheDurationAndCompletesOnceInItsLastFrame) {
  struct Case {
    TweenProperty property;
    std::function<float(GameObject*)> read;
    float end;
  };
  // Position is read through y (20) and scale through z (30), while alpha follows x and so ends at
  // 10.
  const std::vector<Case> cases = {
      {TweenProperty::LocalPosition, [](GameObject* g) { return g->transform()->localPosition().y; }, 20.0f},
      {TweenProperty::LocalScale, [](GameObject* g) { return g->transform()->localScale().z; }, 30.0f},
      {TweenProperty::Alpha, [](GameObject* g) { return g->GetComponent<Image>()->color.a; }, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.property));
    // Only completes is cleared for each case; rewinds runs on, so the last check covers the
    // earlier cases too.
    completes = 0;
    Tween* t = MakeTween(c.property);
    // The alpha case reads its colour from this Image. The other cases get one as well but do not
    // read it.
    t->gameObject()->AddComponent<Image>();
    CountEvents(t);

    t->PlayForward();
    Frames(15);  // half of 0.5 s
    EXPECT_NEAR(t->progress(), 0.5f, 1e-4f);
    EXPECT_NEAR(c.read(t->gameObject()), c.end * 0.5f, 1e-3f);
    EXPECT_TRUE(t->isPlaying());

    // 15 + 14 = 29 frames, or about 0.483 s, is still short of the end.
    Frames(14);
    EXPECT_EQ(completes, 0);
    Frames(1);  // the 30th frame of 1/60 s ends a 0.5 s tween
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(c.read(t->gameObject()), c.end);
    EXPECT_FALSE(t->isPlaying());

    Frames(10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(rewinds, 0);
  }
}

TEST_F(TweenTest, BackwardPlayReachingTheStartFiresTheRewindEventWhenTheTweenHasOne) {
  Tween* t = MakeTween();
  CountEvents(t);
  t->PlayForward();
  Frames(30);
  t->PlayBackwards();
  EXPECT_EQ(t->direction(), TweenDirection::Backwards);
  // 29 of the 30 frames back leave the tween at 1/30, so the rewind event must not have fired yet.
  Frames(29);
  EXPECT_EQ(rewinds, 0);
  Frames(1);
  EXPECT_EQ(rewinds, 1);
  EXPECT_EQ(t->transform()->localPosition(), glm::vec3(0.0f));
  EXPECT_EQ(completes, 1);

  // Without a rewind event the same play simply stops at the start.
  Tween* bare = MakeTween();
  // This tween did not go through CountEvents, so it has no rewind event. Restart(false) puts it
  // at the start without playing.
  bare->Restart(false);
  bare->PlayForward();
  Frames(30);
  bare->PlayBackwards();
  Frames(30);
  EXPECT_FALSE(bare->isPlaying());
  EXPECT_FLOAT_EQ(bare->progress(), 0.0f);
}

TEST_F(TweenTest, PlayingTowardAnEndItStandsAtDoesNothingAndReversingStartsFromWhereItIs) {
  Tween* t = MakeTween();
  CountEvents(t);
  t->PlayBackwards();  // already at the start
  Frames(5);
  EXPECT_FALSE(t->isPlaying());
  EXPECT_EQ(rewinds, 0);

  t->PlayForward();
  Frames(15);
  t->PlayBackwards();
  Frames(1);
  // 15 frames forward and one back leave 14 of 30, which shows that reversing does not jump to
  // either end first.
  EXPECT_NEAR(t->progress(), 14.0f / 30.0f, 1e-4f);
  t->PlayForward();
  // From 14/30 the end is exactly 16 frames away.
  Frames(16);
  EXPECT_EQ(completes, 1);

  t->PlayForward();  // at the end: no second completion, as the held back key relies on
  Frames(5);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, RewindAndRestartJumpToTheStartAtOnceAndFireNothing) {
  Tween* t = MakeTween();
  CountEvents(t);
  t->PlayForward();
  Frames(15);

  t->Rewind();
  EXPECT_EQ(t->transform()->localPosition(), glm::vec3(0.0f));  // before any further frame
  EXPECT_FALSE(t->isPlaying());
  // 40 frames are more than the whole tween needs, so one that was still playing would have moved.
  Frames(40);
  EXPECT_FLOAT_EQ(t->progress(), 0.0f);

  t->PlayForward();
  Frames(30);
  t->Restart();
  EXPECT_EQ(t->transform()->localPosition(), glm::vec3(0.0f));
  EXPECT_TRUE(t->isPlaying());
  Frames(30);
  // One completion is from the play after Rewind and one from Restart. The play that Rewind cut
  // off at frame 15 adds none.
  EXPECT_EQ(completes, 2);

  t->Restart(false);  // the preview's "restart without playing", then its own forward play
  EXPECT_FALSE(t->isPlaying());
  Frames(5);
  EXPECT_FLOAT_EQ(t->progress(), 0.0f);
  EXPECT_EQ(rewinds, 0);
  // The two calls are counted apart: Restart also jumps to the start but does not add to
  // rewindCount, and Restart(false) counts as a restart.
  EXPECT_EQ(t->rewindCount(), 1);
  EXPECT_EQ(t->restartCount(), 2);
}

TEST_F(TweenTest, ATweenMovesOnlyWhileItsObjectIsActiveAndTheComponentEnabled) {
  GameObject* parent = GameObject::Create("Page");
  Tween* t = MakeTween();
  t->transform()->SetParent(parent->transform());
  t->PlayForward();
  Frames(6);
  parent->SetActive(false);
  Frames(30);
  // 6 frames are 0.1 s, a fifth of the duration. The 30 frames under an inactive parent add
  // nothing, yet the tween still counts as playing and needs no new PlayForward.
  EXPECT_NEAR(t->progress(), 0.2f, 1e-4f);
  EXPECT_TRUE(t->isPlaying());

  parent->SetActive(true);
  t->SetEnabled(false);
  Frames(30);
  EXPECT_NEAR(t->progress(), 0.2f, 1e-4f);

  t->SetEnabled(true);
  // 24 frames complete the 30, so the time spent inactive or disabled was neither lost nor caught
  // up.
  Frames(24);
  EXPECT_TRUE(t->isComplete());
}

TEST_F(TweenTest, OnlyTweensOnUnscaledTimeMoveWhileTheGameIsPaused) {
  Tween* scaled = MakeTween();
  Tween* unscaled = MakeTween();
  unscaled->ignoreTimeScale = true;
  scaled->PlayForward();
  unscaled->PlayForward();
  Time::timeScale = 0.0f;
  Frames(30);
  EXPECT_FLOAT_EQ(scaled->progress(), 0.0f);
  EXPECT_TRUE(unscaled->isComplete());

  Time::timeScale = 2.0f;
  // At double speed 15 frames give 15/60 * 2 = 0.5 s, the full duration.
  Frames(15);
  EXPECT_TRUE(scaled->isComplete());
}

TEST_F(TweenTest, OneShotCallbacksRemoveThemselvesAndADoubleRegistrationRunsTwice) {
  Tween* t = MakeTween();
  Page* page = MakePage(t);
  // A page opened twice before its fade ends registers its one-shot callback twice.
  t->onComplete.AddListener(page, "OnFinished");
  t->onComplete.AddListener(page, "OnFinished");
  // The bound call carries its own argument, 25, and runs before the listeners although it is
  // added after them.
  t->onComplete.AddPersistentCall(page, "Code", 25);
  EXPECT_EQ(t->onComplete.CountOf(page, "OnFinished"), 2);

  t->PlayForward();
  Frames(30);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Code25", "OnFinished", "OnFinished"}));
  EXPECT_EQ(t->onComplete.CountOf(page, "OnFinished"), 0);

  // Scene bindings outlast the removal of run-time callbacks.
  t->onComplete.RemoveAllListeners();
  page->calls.clear();
  t->Restart();
  Frames(30);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Code25"}));
  // RemoveListener reports false when nothing was registered under that name.
  EXPECT_FALSE(t->onComplete.RemoveListener(page, "OnFinished"));
}

TEST_F(TweenTest, AFailingCallbackEndsOnlyItselfAndAGoneTargetIsSkipped) {
  Tween* t = MakeTween();
  Page* failing = MakePage(t);
  Page* gone = MakePage(t);
  Page* after = MakePage(t);
  // The count lives outside the page because the page itself cannot be read once it is destroyed.
  int goneCalls = 0;
  gone->counted = &goneCalls;
  t->onComplete.AddListener(failing, "Fail");
  t->onComplete.AddListener(gone, "Count");
  t->onComplete.AddListener(after, "Count");

  t->PlayForward();
  // Stops one frame before the end so that the destruction and the completion fall into the same
  // frame.
  Frames(29);
  Object::Destroy(gone->gameObject());  // still pending in the frame the tween ends
  Frames(1);
  EXPECT_TRUE(Logged("tween callback of UIAnimation: bad page index"));
  EXPECT_EQ(goneCalls, 0);
  // The last listener still runs, past one that threw and one whose target is gone.
  EXPECT_EQ(after->calls, (std::vector<std::string>{"Count"}));
}

TEST_F(TweenTest, AZeroLengthTweenEndsInTheTweenPhaseSoACallbackAddedAfterPlayingStillRuns) {
  Tween* t = MakeTween(TweenProperty::LocalPosition, 0.0f);
  Page* page = MakePage(t);
  Frames(1);  // page starts
  t->PlayForward();
  // Even with no duration the tween does not finish inside PlayForward; it waits for the next
  // frame, which leaves time to add the callback.
  EXPECT_FLOAT_EQ(t->progress(), 0.0f);
  t->onComplete.AddListener(page, "OnFinished");
  Frames(1);
  EXPECT_EQ(page->calls, (std::vector<std::string>{"OnFinished"}));
  // Tweens run before LateUpdate: the page sees the completion in the same frame.
  EXPECT_TRUE(page->completeSeenInLateUpdate);
}

TEST_F(TweenTest, ACallbackMayDestroyTheTweenAndADestroyedTweenIsDropped) {
  Tween* t = MakeTween();
  Page* page = MakePage(t);
  t->onComplete.AddListener(page, "DestroyTweenObject");
  t->onComplete.AddListener(page, "Count");
  t->PlayForward();
  // 30 frames reach the completion, and the extra one lets the destruction take effect.
  Frames(31);
  // Destroying the tween in the first callback does not cut off the second one.
  EXPECT_EQ(page->calls, (std::vector<std::string>{"Count"}));
  EXPECT_FALSE(page->tween);

  Tween* other = MakeTween();
  other->PlayForward();
  Frames(2);
  Object::Destroy(other->gameObject());
  Frames(40);  // nothing left to advance; the sanitizer build would catch a dangling tween
  EXPECT_EQ(world->System<TweenSystem>().trackedCount(), 0u);
}

TEST_F(TweenTest, BadInputIsRefusedWithAnErrorNamingIt) {
  Tween* t = MakeTween();
  Page* page = MakePage(t);
  EXPECT_THROW(t->SetDuration(-1.0f), std::invalid_argument);
  EXPECT_THROW(t->SetDuration(std::nanf("")), std::invalid_argument);
  // A refused duration leaves the old one in place.
  EXPECT_FLOAT_EQ(t->duration(), 0.5f);
  try {
    t->onComplete.AddListener(page, "NoSuchMethod");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchMethod"), std::string::npos);
  }
  EXPECT_THROW(t->onComplete.AddListener(nullptr, "Count"), std::invalid_argument);
  // Neither refused registration left a listener behind.
  EXPECT_EQ(t->onComplete.listenerCount(), 0u);
}

TEST_F(TweenTest, TheWidgetKitPositionTweenSlidesInAndOutOnUnscaledTime) {
  GameObject* popup = GameObject::Create("StartPopup");
  auto* slide = popup->AddComponent<TweenPosition>();
  slide->from = glm::vec3(0.0f, -800.0f, 0.0f);
  slide->to = glm::vec3(0.0f);
  slide->SetDuration(0.25f);
  // ignoreTimeScale is not set here: with the game paused, this component has to move on unscaled
  // time by itself.
  Time::timeScale = 0.0f;

  slide->PlayForward();
  // 0.25 s at 1/60 s a frame is 15 frames.
  Frames(15);
  EXPECT_EQ(popup->transform()->localPosition(), glm::vec3(0.0f));
  slide->PlayBackwards();
  EXPECT_EQ(slide->direction(), TweenDirection::Backwards);
  Frames(15);
  EXPECT_EQ(popup->transform()->localPosition(), glm::vec3(0.0f, -800.0f, 0.0f));
}

}  // namespace
