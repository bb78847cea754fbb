/*
 * Runs the publisher bridge `DravoSdk`, the quit dialog and the back-key handler frame by frame in
 * a simulated world, then checks what reached the log, the preferences, the opened addresses and
 * the Android host. Cool-down and single instances live in process-wide variables, so the fixture
 * puts these back and sets the clock to a fixed noon before a test. Tests build their objects with
 * `Bridge()` and `Dialog()` and then run frames, because start-up work such as restoring the
 * cool-down shows after a frame. The text form in which the cool-down is stored has its own test
 * at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "ads/publisher/DravoSdk.h"
#include "ads/publisher/PublisherSettings.h"
#include "ads/publisher/QuitGameNormal.h"
#include "ads/publisher/RateMoreGame.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/AndroidHost.h"

namespace {

// Has a quarter of a second on top of noon, so that a time cut to whole seconds (12:00:00) can be
// told from the full one.
const DateTime kNoon = DateTime::FromParts(2024, 3, 9, 12, 0, 0, 250'000);

// A new process each test: the bridge's process-wide state, the host and the clock as at start.
class Publisher : public TestWorld {
protected:
  // The statics are cleared before a bridge exists, or a cool-down left by an earlier test would
  // leak into this one. Scene 0 is loaded and given a frame, so a later `LoadScene(1)` is a real
  // change of scene.
  void SetUp() override {
    TestWorld::SetUp();
    DravoSdk::IsAdInitDone = false;
    DravoSdk::nextWatchDateTime = DateTime::MinValue();
    QuitGameNormal::ResetInstance();
    AndroidHost::Reset();
    Clock::Set(kNoon);
    PublisherSettings::Use({"store.example", "Vantrel+Games", "https://publisher.example/push", false});
    SceneManager::SetBuildTable({{"one", [] {}}, {"two", [] {}}});
    SceneManager::LoadScene(0);
    Frames(1);
  }
  // Clock, host and key state outlive the world. Some tests end with Escape still held, and
  // without the release the next one would begin with the key down.
  void TearDown() override {
    TestWorld::TearDown();
    Clock::UseSystem();
    AndroidHost::Reset();
    Input::SetKey(KeyCode::Escape, false);
  }

  // Fills the address fields within the same `Build` as the component, so they are set before a
  // frame can run. The caller still has to run a frame before it looks at anything the start-up
  // does.
  DravoSdk* Bridge(const char* name = "Bridge") {
    DravoSdk* sdk = nullptr;
    Build([&] {
      sdk = GameObject::Create(name)->AddComponent<DravoSdk>();
      sdk->pre_url = PublisherSettings::Current().DeveloperPagePrefix();
      sdk->developerId = "Vantrel+Games";
    });
    return sdk;
  }
  // The panel starts hidden, so a panel found active later was shown by the code under test.
  QuitGameNormal* Dialog() {
    QuitGameNormal* quit = nullptr;
    Build([&] {
      GameObject* root = GameObject::Create("QuitGameNormal");
      quit = root->AddComponent<QuitGameNormal>();
      GameObject* panel = GameObject::Create("quitgameObj", root->transform());
      panel->SetActive(false);
      quit->quitgameObj = panel;
    });
    return quit;
  }
  // Starts a new process over the same store.
  void Restart() {
    // The old world goes before the new one is made. With the assignment alone, `make_unique`
    // would run first and both worlds would exist for a moment.
    world.reset();
    world = std::make_unique<World>();
    // Statics survive the change of world and are cleared by hand. The preferences are left alone,
    // as they are what carries the stored time into the new run.
    DravoSdk::IsAdInitDone = false;
    DravoSdk::nextWatchDateTime = DateTime::MinValue();
  }
};

TEST_F(Publisher, FirstRunTheCoolDownIsOverAtOnceFromTheStartCutToWholeSeconds) {
  Bridge();
  Frames(1);
  // The end becomes 12:00:00 while the clock reads 12:00:00.25, so "now" is already later than the
  // end and the cool-down is over without waiting.
  EXPECT_EQ(DravoSdk::nextWatchDateTime, kNoon.WholeSeconds());
  EXPECT_TRUE(DravoSdk::IsCoolingDownOver());
  // A first run only sets the time in memory; the key appears once a video has been watched.
  EXPECT_FALSE(PlayerPrefs::HasKey("watchVideoTime"));
}

TEST_F(Publisher, TheCoolDownAfterSetLastWatchTime) {
  Bridge();
  Frames(1);
  DravoSdk::SetLastWatchTime();
  // The text drops the quarter second, but the end in memory keeps it: 13:00:00.25. The rows below
  // count from that full value.
  EXPECT_EQ(PlayerPrefs::GetString("watchVideoTime"), "03/09/2024 13:00:00");
  EXPECT_FALSE(DravoSdk::IsCoolingDownOver());

  // Minutes and seconds only, truncated; negative components once it is over.
  struct Row {
    double after;
    const char* text;
    bool over;
  };
  // `after` is in seconds since the watch. At 1800.5 there are 1799.5 seconds left, shown as
  // "29:59". At 3725 the rest is -125 seconds, which splits into -2 minutes and -5 seconds. At
  // 3600.001 the rest truncates to "00:00" although the cool-down is over, so the text alone does
  // not tell whether it has ended.
  const Row rows[] = {
      {0.0, "00:00", false},    // exactly one hour left: the hours are not shown
      {0.001, "59:59", false},  // a moment later
      {1800.5, "29:59", false}, {3599.75, "00:00", false},
      {3600.0, "00:00", false},  // at the end: strictly later is needed
      {3600.001, "00:00", true}, {3601.0, "00:-01", true}, {3725.0, "-02:-05", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.after);
    Clock::Set(kNoon.AddSeconds(r.after));
    EXPECT_EQ(DravoSdk::GetCoolingDownTime(), r.text);
    EXPECT_EQ(DravoSdk::IsCoolingDownOver(), r.over);
  }
}

TEST_F(Publisher, TheEndOfTheCoolDownIsRestoredAfterARestartCutToWholeSeconds) {
  Bridge();
  Frames(1);
  DravoSdk::SetLastWatchTime();
  Frames(1);
  Restart();
  // The clock now reads 12:00:10.25. Counted from an end that had kept its fraction, the rest
  // would be exactly 59:50, so the "59:49" below also shows that the end came from the stored
  // text.
  Clock::Set(kNoon.AddSeconds(10));
  Bridge();
  Frames(1);
  EXPECT_EQ(DravoSdk::nextWatchDateTime, DateTime::FromParts(2024, 3, 9, 13, 0, 0));
  EXPECT_EQ(DravoSdk::GetCoolingDownTime(), "59:49");  // 59:49.75 left
}

// F15: a stored text that is no date-time counts as missing; the start-up still makes the copy.
TEST_F(Publisher, AnUnreadableStoredTimeCountsAsMissingAndTheStartUpGoesOn) {
  // The samples cover another field order with a twelve-hour clock, the ISO form, and a text of
  // the right shape whose day does not exist.
  for (const char* text : {"9/3/2024 1:00:00 PM", "2024-03-09T13:00:00", "02/30/2024 13:00:00", "", "garbage"}) {
    SCOPED_TRACE(text);
    Restart();
    // The warning has to come from this round, not from the one before.
    Log::Clear();
    PlayerPrefs::SetString("watchVideoTime", text);
    int copies = 0;
    DravoSdk* sdk = Bridge();
    // The factory counts its calls, so the test sees both that the start-up got as far as making
    // the copy and that it made just one.
    sdk->moregameObj = Prefab{"CrossPromo", [&] {
                                ++copies;
                                return GameObject::Create("CrossPromo");
                              }};
    Frames(1);
    EXPECT_EQ(DravoSdk::nextWatchDateTime, kNoon.WholeSeconds());
    EXPECT_TRUE(Logged("\"watchVideoTime\" is not a date-time; the cool-down counts as over"));
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(sdk->curMoreGameObj);
    EXPECT_EQ(PlayerPrefs::GetString("watchVideoTime"), text);  // kept as it was
  }
}

TEST_F(Publisher, ASecondBridgeIsNamedThenGoesAndNothingIsSetUpAgain) {
  int copies = 0;
  DravoSdk* first = Bridge("First");
  first->moregameObj = Prefab{"CrossPromo", [&] {
                                ++copies;
                                return GameObject::Create("CrossPromo");
                              }};
  Frames(1);
  EXPECT_EQ(first->gameObject()->name, "DravoSdk");
  DravoSdk::nextWatchDateTime = kNoon.AddSeconds(99);  // a restore would overwrite this

  // The first bridge outlives the change of scene, which is why the one built next is a duplicate.
  SceneManager::LoadScene(1);
  Frames(1);
  DravoSdk* second = Bridge("Second");
  // The duplicate takes the shared name before it is marked for destruction, and both have
  // happened by the time `Build` returns, without a frame.
  EXPECT_EQ(second->gameObject()->name, "DravoSdk");
  EXPECT_TRUE(second->gameObject()->IsDestroying());
  // Gives the duplicate time to go, and to show a second copy or a restored time if it had set
  // anything up.
  Frames(2);
  EXPECT_EQ(DravoSdk::Instance(), first);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(DravoSdk::nextWatchDateTime, kNoon.AddSeconds(99));
  EXPECT_EQ(first->logInfo(), "");
}

// U6: only the three receivers, only on the registered bridge, the argument never read.
TEST_F(Publisher, HostMessagesReachOnlyTheThreeReceiversOfTheRegisteredBridge) {
  Bridge();
  Frames(1);
  Build([] { GameObject::Create("Copy")->AddComponent<DravoSdk>(); });  // a duplicate also named "DravoSdk"
  // Mixes the receivers with names that must not be reachable from the host, among them public
  // methods of the bridge such as `OpenMoreGame`, and one that differs from a receiver in case
  // alone.
  for (const char* method : {"VideoSuc", "TestVideoSuc", "ReleaseSdk", "OpenMoreGame", "OnQuitGame", "SetLastWatchTime",
                             "InitVideoAd", "videosuc"})
    AndroidHost::SendMessage("DravoSdk", method, "FreeGoldSuc");
  // No object of this name exists here, so the message has nowhere to go and must not log anything
  // either.
  AndroidHost::SendMessage("PlayManager", "FreeGoldSuc");
  // Messages are held until the next frame; nothing has run at this point.
  EXPECT_TRUE(Log::Entries().empty());
  Frames(1);
  std::vector<std::string> lines;
  for (const LogEntry& e : Log::Entries()) lines.push_back(e.text);
  // Each line appears once, although two objects bore the name when the messages were sent.
  EXPECT_EQ(lines, (std::vector<std::string>{"Video Suc!!!", "watch video suc!!", "OnDestroy!"}));
  EXPECT_TRUE(Application::openedUrls().empty());
  EXPECT_FALSE(PlayerPrefs::HasKey("watchVideoTime"));
}

TEST_F(Publisher, TheInterstitialStampIsTakenOnAndroidOnlyAndNothingIsShown) {
  DravoSdk* sdk = Bridge();
  // Lets the game time rise above zero, so a stamp can be told from the field's initial 0.
  Frames(30);
  AndroidHost::SetPlatform(RuntimePlatform::LinuxPlayer);
  sdk->ShowInterstitial();
  EXPECT_EQ(sdk->curTime, 0.0f);
  AndroidHost::SetPlatform(RuntimePlatform::Android);
  sdk->ShowInterstitial();
  EXPECT_FLOAT_EQ(sdk->curTime, static_cast<float>(Time::time));
  EXPECT_GT(sdk->curTime, 0.0f);
}

TEST_F(Publisher, TheStoreLinksAreTheDeveloperPageAndTheRunningAppsDetailsPage) {
  DravoSdk* sdk = Bridge();
  Frames(1);
  sdk->OpenMoreGame();
  sdk->RateApp();
  // The first address is the configured prefix followed by the developer id; the second carries
  // the package name that the host reports.
  EXPECT_EQ(Application::openedUrls(),
            (std::vector<std::string>{"https://store.example/store/apps/developer?id=Vantrel+Games",
                                      "https://store.example/store/apps/details?id=com.citydrive.game"}));
  // The handles are let go in the reverse of the order they were taken: context, activity, class.
  // The list holds a single class lookup, so the developer page is opened without touching the
  // host.
  EXPECT_EQ(AndroidHost::calls(), (std::vector<std::string>{
                                      "FindClass citydrive.engine.PlayerActivity",
                                      "GetStatic citydrive.engine.PlayerActivity.currentActivity",
                                      "Call getApplicationContext",
                                      "Call getPackageName",
                                      "Release android.content.Context",
                                      "Release android.app.Activity",
                                      "Release citydrive.engine.PlayerActivity",
                                  }));
}

// The rate link: nothing off Android, nothing on a failing step (handles still let go in order),
// nothing for a package name the host gives in another form.
TEST_F(Publisher, TheRateLinkOpensNothingOffAndroidOnAFailureOrForABadPackageName) {
  DravoSdk* sdk = Bridge();
  Frames(1);
  AndroidHost::SetPlatform(RuntimePlatform::LinuxPlayer);
  sdk->RateApp();
  // The platform is checked before the first host call, so not even the class is looked up.
  EXPECT_TRUE(AndroidHost::calls().empty());
  AndroidHost::SetPlatform(RuntimePlatform::Android);

  // The failure comes after class, activity and context have been taken, so all three handles are
  // out when the exception passes. The context must be third from the end of the calls and the
  // class last.
  AndroidHost::FailAt("getPackageName");
  EXPECT_THROW(sdk->RateApp(), AndroidError);
  EXPECT_EQ(AndroidHost::calls().back(), "Release citydrive.engine.PlayerActivity");
  EXPECT_EQ(AndroidHost::calls()[AndroidHost::calls().size() - 3], "Release android.content.Context");

  // Unlike a failing host step, a refused name throws nothing: the call returns and opens no
  // address. The samples include an added query, a path, a single part, a leading digit and a
  // trailing carriage return.
  for (const char* package : {"com.x&id=y", "com.a/../b", "com", "1com.a", "com.a\r", ""}) {
    AndroidHost::packageName = package;
    sdk->RateApp();
  }
  EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(Publisher, TheToastGoesThroughTheUiThreadAndItsClassIsLetGoEvenWhenItFails) {
  // The call is static and works before any bridge exists.
  DravoSdk::showToast("Hello & bye");
  EXPECT_EQ(AndroidHost::toasts(), (std::vector<std::string>{"Hello & bye"}));
  EXPECT_EQ(AndroidHost::calls().back(), "Release android.widget.Toast");

  AndroidHost::FailAt("show");
  EXPECT_THROW(DravoSdk::showToast("again"), AndroidError);
  EXPECT_EQ(AndroidHost::calls().back(), "Release android.widget.Toast");

  // Clears the recorded calls, so the empty list below speaks for the other platform alone.
  AndroidHost::Reset();
  AndroidHost::SetPlatform(RuntimePlatform::LinuxPlayer);
  DravoSdk::showToast("nothing");
  EXPECT_TRUE(AndroidHost::calls().empty());

  // Without a host activity these reach nothing.
  DravoSdk* sdk = Bridge();
  sdk->OnExit();
  sdk->ToastTextTest("text");
  EXPECT_TRUE(AndroidHost::calls().empty());
}

TEST_F(Publisher, TheBackKeyOpensTheDialogOncePerPressAndNeverHidesIt) {
  EXPECT_EQ(QuitGameNormal::Instance(), nullptr);  // nothing searched for
  Build([] { GameObject::Create("Dialogless")->AddComponent<QuitGameNormal>(); });
  // Forgets the registered dialog while its object is still in the scene. `Instance()` staying
  // null shows that it does not look through the scene for one.
  QuitGameNormal::ResetInstance();
  EXPECT_EQ(QuitGameNormal::Instance(), nullptr);

  Bridge();
  QuitGameNormal* quit = Dialog();
  Build([] { GameObject::Create("RateMoreGame")->AddComponent<RateMoreGame>(); });
  Frames(1);
  GameObject* panel = quit->quitgameObj.get();

  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(panel->activeSelf());
  const float scale = Time::timeScale;
  // The panel is hidden while the key is still down. If the handler reacted to a held key instead
  // of a new press, the next frame would open it again.
  quit->UnShowUI();
  Frames(5);  // held: no new press
  EXPECT_FALSE(panel->activeSelf());
  Input::SetKey(KeyCode::Escape, false);
  Frames(1);
  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(panel->activeSelf());
  Input::SetKey(KeyCode::Escape, false);
  Frames(1);
  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(panel->activeSelf());  // shown stays shown
  // Opening and hiding the dialog leaves the speed of the game alone; it does not pause.
  EXPECT_EQ(Time::timeScale, scale);

  quit->QuitGame();
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Publisher, ALaterSceneDialogGoesAndTheBackKeyStillOpensTheFirst) {
  Bridge();
  QuitGameNormal* first = Dialog();
  Frames(1);
  SceneManager::LoadScene(1);
  Frames(1);
  QuitGameNormal* second = Dialog();
  Build([] { GameObject::Create("RateMoreGame")->AddComponent<RateMoreGame>(); });
  // The later dialog is already on its way out before a frame has run, because the first one
  // survived the change of scene and is still registered.
  EXPECT_TRUE(second->gameObject()->IsDestroying());
  Frames(1);
  EXPECT_EQ(QuitGameNormal::Instance(), first);
  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_TRUE(first->quitgameObj->activeSelf());
}

TEST_F(Publisher, WithoutABridgeOrADialogTheKeyAndButtonsDoNothing) {
  Build([] { GameObject::Create("RateMoreGame")->AddComponent<RateMoreGame>(); });
  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  auto* keys = FindObjectOfType<RateMoreGame>();
  keys->RateUs();
  keys->OpenMoreGame();
  // The bridge is added only now, so the calls above meet no bridge and this one meets a bridge
  // without a dialog.
  Bridge()->OnQuitGame();  // a bridge, but no dialog
  EXPECT_TRUE(Application::openedUrls().size() == 0);
  // Missing partners are skipped silently: neither a message nor an error is logged.
  EXPECT_TRUE(Log::Entries().empty());
}

TEST(DateTimeText, RoundTripsInItsOneFormAndRefusesEverythingElse) {
  const DateTime at = DateTime::FromParts(2031, 12, 31, 23, 59, 58, 999'999);
  EXPECT_EQ(at.ToString(), "12/31/2031 23:59:58");
  // The fraction of 999'999 is cut, not rounded up to 23:59:59, so the way back is compared with
  // the whole seconds.
  EXPECT_EQ(DateTime::Parse(at.ToString()), at.WholeSeconds());
  EXPECT_EQ(DateTime::Parse("02/29/2024 00:00:00"), DateTime::FromParts(2024, 2, 29));
  EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
  // Each text breaks one rule: a leap day in a common year, month 13, hour 24, a missing leading
  // zero, a trailing space, year zero, other separators, a sign in place of a digit.
  for (const char* bad : {"02/29/2023 00:00:00", "13/01/2024 00:00:00", "01/01/2024 24:00:00", "1/01/2024 00:00:00",
                          "01/01/2024 00:00:00 ", "01/01/0000 00:00:00", "01-01-2024 00:00:00", "+1/01/2024 00:00:00"})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

}  // namespace
