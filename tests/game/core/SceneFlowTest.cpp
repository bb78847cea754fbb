/*
 * Drives the manager through its scene loaders, the loading dots and the way back from the exit
 * menu, and checks what it stores, shows and logs. A test opens a scene through the fixture, sets
 * shared state such as PlayerPrefs, Time::timeScale or the manager's fields to a value the call
 * should change or keep, calls the manager and reads that state back. Ad calls are seen through
 * the info lines they log. The order matters: opening a scene runs the manager's start, so the log
 * is cleared after it and just before the call.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "game/ManagerFixture.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Names = std::vector<std::string>;

// Keeps the log's order, so comparing the whole vector checks which lines came, how often and in
// what sequence, and an extra line fails the test too.
std::vector<std::string> InfoLines() {
  std::vector<std::string> out;
  for (const auto& e : Log::Entries())
    if (e.level == LogLevel::Info) out.push_back(e.text);
  return out;
}

// ---- loaders

struct LoaderRow {
  const char* from;
  const char* operation;
  // Expected both in the preference and in ActiveScene; in the rows 0 goes with garage, 1 with
  // PlayOne and 2 with Home.
  int thisScene;
  int preview;  // 5: left as it was
  const char* target;
  float loadAfter;  // seconds of game time before the target is the active scene
  bool adLog;
};

void PrintTo(const LoaderRow& row, std::ostream* os) { *os << row.operation << " from " << row.from; }

class Loader : public ManagerFixture, public ::testing::WithParamInterface<LoaderRow> {};

TEST_P(Loader, StoresTheTargetKindAndPreviewThenLoadsBehindTheLoadingScreen) {
  const LoaderRow& row = GetParam();
  Open(row.from);
  // No row expects a loader to write 5, so a 5 afterwards means untouched and a 0 or 1 means
  // written.
  PlayerPrefs::SetInt("Preview", 5);
  pm().ShowPreview = 5;
  pm().MissionActive = true;
  Time::timeScale = 0.5f;
  Log::Clear();

  pm().SendMessage(row.operation);

  EXPECT_EQ(PlayerPrefs::GetInt("ThisScene"), row.thisScene);
  EXPECT_EQ(pm().ActiveScene, row.thisScene);
  EXPECT_EQ(PlayerPrefs::GetInt("Preview"), row.preview);
  EXPECT_EQ(pm().ShowPreview, row.preview);
  EXPECT_TRUE(On("LoadingScreen"));
  EXPECT_EQ(Logged("admob ads"), row.adLog);
  const bool toMenu = std::string(row.target) == "Home" && std::string(row.from) == "PlayOne";
  if (toMenu) {
    EXPECT_FALSE(pm().MissionActive);
  }

  if (row.loadAfter > 0.0f) {
    // Seconds counts real time but the delay runs in game time, and the scale may still be 0.5
    // from above. At scale 1 the two agree: for a delay of 1 s the source must still be active at
    // 0.9 s and the target at 1.1 s.
    Time::timeScale = 1.0f;
    Seconds(row.loadAfter - 0.1f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, row.from);
    Seconds(0.2f);
  } else {
    Frames(1);
  }
  EXPECT_EQ(SceneManager::GetActiveScene().name, row.target);
  EXPECT_TRUE(ErrorLines().empty());
}

// SceneThree and SceneThree_next both store a preview of 0 when leaving PlayOne and 1 from the
// other scene listed; the _next form differs in leaving out the ad line.
INSTANTIATE_TEST_SUITE_P(
    Rows, Loader,
    ::testing::Values(LoaderRow{"Home", "SceneTwo", 1, 1, "PlayOne", 1.0f, true},
                      LoaderRow{"garage", "SceneTwo", 1, 1, "PlayOne", 1.0f, true},
                      LoaderRow{"PlayOne", "Retry", 1, 5, "PlayOne", 1.0f, true},
                      LoaderRow{"PlayOne", "SceneThree", 2, 0, "Home", 0.0f, true},
                      LoaderRow{"garage", "SceneThree", 2, 1, "Home", 0.0f, true},
                      LoaderRow{"PlayOne", "SceneThree_next", 2, 0, "Home", 0.0f, false},
                      LoaderRow{"Home", "SceneThree_next", 2, 1, "Home", 0.0f, false},
                      LoaderRow{"PlayOne", "HomeCall", 0, 5, "garage", 0.0f, true},
                      LoaderRow{"PlayOne", "HomeCallLevelcomp", 0, 5, "garage", 1.0f, true}));

class SceneFlow : public ManagerFixture {};

TEST_F(SceneFlow, GoingHomeResumesTheGameAtOnce) {
  Open("PlayOne");
  for (const char* op : {"HomeCall", "HomeCallLevelcomp"}) {
    Time::timeScale = 0.0f;
    pm().PauseGame = true;
    pm().SendMessage(op);
    // No frame has run since the call, so the call itself restores the scale, even for
    // HomeCallLevelcomp, whose load comes a second later.
    EXPECT_EQ(Time::timeScale, 1.0f) << op;
    EXPECT_FALSE(pm().PauseGame) << op;
  }
}

TEST_F(SceneFlow, BothWaysHomeFadeThePageOutAtOnce) {
  for (const char* op : {"HomeCall", "HomeCallLevelcomp"}) {
    // Each pass builds its own tween in a newly opened scene, so the state left by the first call
    // cannot satisfy the checks for the second.
    Open("PlayOne");
    auto* fade = GameObject::Create("FadePanel")->AddComponent<Tween>(TweenProperty::Alpha);
    fade->PlayForward();
    // The forward run is finished here, so a tween that plays afterwards was started by the call.
    fade->Advance(fade->duration());  // shown in full
    UIAnimation::instance->FadePanel = fade;

    pm().SendMessage(op);

    EXPECT_TRUE(fade->isPlaying()) << op;
    EXPECT_EQ(fade->direction(), TweenDirection::Backwards) << op;
  }
}

TEST_F(SceneFlow, PauseRetryAlternatesOverTheShopLoaders) {
  Open("garage");
  std::vector<int> stored;
  for (const char* op : {"SceneThree", "SceneThree_next", "SceneThree", "SceneThree_next"}) {
    pm().SendMessage(op);
    // The default of -1 keeps a missing key apart from a stored 0.
    stored.push_back(PlayerPrefs::GetInt("PauseRetry", -1));
  }
  EXPECT_EQ(stored, (std::vector<int>{1, 0, 1, 0}));
}

TEST_F(SceneFlow, PauseRetryAtTheEdgesOfItsRangeStillAlternates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  Open("garage");
  // The pairs fit one rule: a value below 1 goes up by one, a value from 1 upwards goes back to 0.
  // The largest int is therefore not incremented, which would overflow, while the smallest becomes
  // kMin + 1.
  for (const auto& [stored, next] : {std::pair{kMax, 0}, {kMax - 1, 0}, {kMin, kMin + 1}, {-1, 0}}) {
    PlayerPrefs::SetInt("PauseRetry", stored);
    pm().SceneThree_next();
    EXPECT_EQ(PlayerPrefs::GetInt("PauseRetry", -1), next) << stored;
  }
}

TEST_F(SceneFlow, TheLoadersCallTheInterstitialsTheyNameAfterTheirLog) {
  Open("Home");
  GameObject::Create("Ads")->AddComponent<AdmobManagerInt>();
  GameObject::Create("Ads")->AddComponent<FacebookAdManagerInt>();
  Log::Clear();
  pm().SceneTwo();
  // The last two lines differ only in case, so the comparison must stay case-sensitive to tell the
  // two requests apart.
  EXPECT_EQ(InfoLines(), (Names{"admob ads", "request ads", "Request Ads"}));

  Log::Clear();
  pm().SceneThree();
  EXPECT_EQ(InfoLines(), (Names{"admob ads", "Request Ads"}));

  Log::Clear();
  pm().SceneThree_next();
  EXPECT_TRUE(InfoLines().empty());
}

TEST_F(SceneFlow, OfflineTheLoadersOnlyLog) {
  Open("Home");
  // Both ad components exist, so the absence of request lines below comes from the reachability
  // and not from a missing object.
  GameObject::Create("Ads")->AddComponent<AdmobManagerInt>();
  GameObject::Create("Ads")->AddComponent<FacebookAdManagerInt>();
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  Log::Clear();
  pm().SceneTwo();
  pm().HomeCall();
  EXPECT_EQ(InfoLines(), (Names{"admob ads", "admob ads"}));
}

TEST_F(SceneFlow, TheResultPageLoaderStartsTheDotsOneSecondLater) {
  Open("PlayOne");
  // The running dots begin with all of them dark, so a Dot0 that is still lit at 0.5 s shows that
  // the sequence has not touched it.
  Obj("Dot0").SetActive(true);
  pm().HomeCallLevelcomp();
  Seconds(0.5f);
  EXPECT_TRUE(On("Dot0"));  // the dots have not started
  EXPECT_EQ(world->sequenceCount(), 1u);
  // Together with the 0.5 s above this makes 1.1 s, just past the delay of one second.
  Seconds(0.6f);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "garage");
}

// ---- loading dots

TEST_F(SceneFlow, TheLoadingDotsFollowTheirTableInGameTimeAndRepeat) {
  Open("PlayOne");
  Obj("LoadingScreen").SetActive(true);
  // All three start lit, so the empty first sample proves that the sequence switches them off.
  for (int i = 0; i < 3; ++i) Obj("Dot" + std::to_string(i)).SetActive(true);
  pm().LoadingImage();

  struct Sample {
    float at;  // seconds after the start of the dots
    Names on;
  };
  // Samples lie half a second past the whole seconds. Those at 5.5 s and 6.5 s repeat those at 0.5
  // s and 1.5 s, which fits a cycle of 5 s.
  const Sample samples[] = {
      {0.5f, {}},
      {1.5f, {"Dot0"}},
      {2.5f, {"Dot0", "Dot1"}},
      {3.5f, {"Dot0", "Dot1"}},
      {4.5f, {"Dot0", "Dot1", "Dot2"}},
      {5.5f, {}},
      {6.5f, {"Dot0"}},
  };
  float now = 0.0f;
  for (const Sample& s : samples) {
    Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(Shown({"Dot0", "Dot1", "Dot2"}), s.on) << "at " << s.at << " s";
  }

  // Paused, the dots stand still.
  Time::timeScale = 0.0f;
  Seconds(5.0f);
  EXPECT_EQ(Shown({"Dot0", "Dot1", "Dot2"}), (Names{"Dot0"}));
}

TEST_F(SceneFlow, ALoadingScreenWithFewerThanThreeChildrenShowsTheOnesItHas) {
  shape.tweak = [](PlayManager& p) {
    // Detaching the third child leaves two under the loading screen; the object itself lives on,
    // so it can still be looked up by name.
    p.LoadingScreen->transform()->GetChild(2)->gameObject()->transform()->SetParent(nullptr);
  };
  Open("PlayOne");
  pm().LoadingImage();
  // With three children this is the moment when all of them are lit, as in the sample at 4.5 s
  // above.
  Seconds(4.5f);
  EXPECT_EQ(Shown({"Dot0", "Dot1", "Dot2"}), (Names{"Dot0", "Dot1"}));
  EXPECT_TRUE(ErrorLines().empty());
}

// ---- ExitToGame

struct ExitRow {
  int screenNum;
  Names shown;  // besides the garage menu panels, which the start showed
  int screenNumAfter;
};

void PrintTo(const ExitRow& row, std::ostream* os) { *os << "screenNum " << row.screenNum; }

class ExitToGame : public ManagerFixture, public ::testing::WithParamInterface<ExitRow> {};

TEST_P(ExitToGame, RestoresThePageUnderTheExitMenuAndResumes) {
  const ExitRow& row = GetParam();
  Open("garage");
  // Every state set up here is the opposite of what is expected afterwards, so no check can pass
  // unless the call acts.
  Obj("ExitPanel").SetActive(true);
  Obj("FadeSettingPanel").SetActive(true);
  for (const char* ui : {"playUIs0", "playUIs1"}) Obj(ui).SetActive(false);
  Time::timeScale = 0.0f;
  pm().PauseGame = true;
  UIAnimation::instance->screenNum = row.screenNum;
  Log::Clear();

  pm().ExitToGame();

  // The whole list is compared in order, so a panel left open by mistake fails as well as a
  // missing one.
  EXPECT_EQ(Shown(Panels()), row.shown);
  EXPECT_EQ(UIAnimation::instance->screenNum, row.screenNumAfter);
  EXPECT_FALSE(On("ExitPanel"));
  EXPECT_FALSE(On("FadeSettingPanel"));
  EXPECT_TRUE(On("playUIs0"));
  EXPECT_TRUE(On("playUIs1"));
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(pm().PauseGame);
  EXPECT_EQ(InfoLines().back(), "admob ads");
}

const Names kGarageMenu{"HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel"};

// Page 1 replaces the garage menu, while pages 3, 4 and 5 add one panel to it. Page 2 comes back
// as the menu with the number reset to 0; 6 and -1 also give the menu but keep their number.
INSTANTIATE_TEST_SUITE_P(
    ByScreenNum, ExitToGame,
    ::testing::Values(ExitRow{0, kGarageMenu, 0}, ExitRow{1, {"StorePanel"}, 1}, ExitRow{2, kGarageMenu, 0},
                      ExitRow{3, {"HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel",
                                  "CityMapPanel"},
                              3},
                      ExitRow{4, {"HomeGarage", "GarageMiddlePanel", "JobPanel", "ProfileTopPanel",
                                  "ProfileBottomPanel"},
                              4},
                      ExitRow{5, {"CompletePanel", "HomeGarage", "GarageMiddlePanel", "ProfileTopPanel",
                                  "ProfileBottomPanel"},
                              5},
                      ExitRow{6, kGarageMenu, 6}, ExitRow{-1, kGarageMenu, -1}));

TEST_F(SceneFlow, ExitToGameOverTheCityMapMakesTwoInterstitialCalls) {
  Open("Home");
  GameObject::Create("Ads")->AddComponent<AdmobManagerInt>();
  GameObject::Create("Ads")->AddComponent<FacebookAdManagerInt>();
  UIAnimation::instance->screenNum = 3;
  Log::Clear();

  pm().ExitToGame();

  // The first pair comes without the "admob ads" line and the second follows it, so two separate
  // calls are visible in the log.
  EXPECT_EQ(InfoLines(), (Names{"request ads", "Request Ads", "admob ads", "Request Ads"}));
  // The start in "Home" writes "Select  Bus" here, so this text must come from ExitToGame.
  EXPECT_EQ(pm().city_bus_text->text, "Select  City");
}

TEST_F(SceneFlow, ExitToGameGivesTheWheelBackOnlyInTheDrivingSceneWithWheelControl) {
  struct Row {
    const char* scene;
    int controls;
    bool steering;
  };
  // The second and third rows each change one condition of the first, so scene and control setting
  // are both shown to be necessary.
  for (const Row& row : {Row{"PlayOne", 1, true}, Row{"PlayOne", 2, false}, Row{"garage", 1, false}}) {
    Open(row.scene);
    PlayerPrefs::SetInt("ControlsSet", row.controls);
    pm().SteeringGet = false;
    pm().ExitToGame();
    EXPECT_EQ(pm().SteeringGet, row.steering) << row.scene << " " << row.controls;
  }
}

TEST_F(SceneFlow, ExitToGameWithoutPagesStillResumes) {
  Open("garage");
  // Immediate destruction takes effect before the next statement; a deferred one would leave the
  // pages in place for the call.
  Object::DestroyImmediate(&Obj("UIAnimation"));
  Time::timeScale = 0.0f;
  pm().ExitToGame();
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
