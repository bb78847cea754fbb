/*
 * Checks what the page operations of UIAnimation do to panels, tweens, the screen number and the
 * time scale. A table covers single calls: Run opens the row's scene, puts the tweens at one end,
 * makes the call and reports what changed. The tests after it follow effects over several frames,
 * such as the pause, the held back key and callbacks that remove themselves. AddPages builds the
 * page data whenever Open creates a scene, and a test that needs other data sets tweakPages before
 * Open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "game/ManagerFixture.h"
#include "ads/networks/AdmobManagerInt.h"
#include "ads/networks/FacebookAdManagerInt.h"
#include "platform/engine/Input.h"
#include "platform/tween/Tween.h"

namespace {

using Names = std::vector<std::string>;

constexpr int kUntouched = 7;  // a screenNum no operation writes

// The page tweens, each on an object of its own name; all start off, so "activated" shows.
const Names kTweens{"FadePanel",    "FadeSettingPanel", "HomePage0",       "Store0",   "SettingsPage0",
                    "CityMap0",     "JobPage0",         "JobCompletePage0", "ExitMenu0"};

class Pages : public ManagerFixture {
protected:
  // Scene data as the scenes author it: flagged fades, the dim with a rewind event, unflagged
  // settings and job pages, unscaled time throughout.
  void SetUp() override {
    ManagerFixture::SetUp();
    // Only the hook is set here; each test opens its own scene. The hook runs again at every Open,
    // so tests that go through several scenes get fresh pages each time.
    shape.tweak = [this](PlayManager& p) { AddPages(p); };
  }

  // Needs a scene that already holds a UIAnimation and the manager's InfoPanel. The objects it
  // creates carry fixed names, by which Obj(), Watched() and the table rows find them later.
  void AddPages(PlayManager& p) {
    UIAnimation& pages = *Find<UIAnimation>();
    auto setUp = [](Tween* t) {
      t->to = {0, 100, 0};
      // A quarter second is 15 frames at 60 per second, so the Frames(20) used below is enough to
      // finish a tween.
      t->SetDuration(0.25f);
      // Page tweens have to go on while the settings page holds the time scale at 0; with scaled
      // time they would freeze halfway.
      t->ignoreTimeScale = true;
      t->gameObject()->SetActive(false);
      return t;
    };
    auto make = [&](const std::string& name) { return setUp(GameObject::Create(name)->AddComponent<Tween>()); };
    pages.FadePanel = make("FadePanel");
    pages.FadePanel->hasOnComplete = true;
    // This fade already exists in the fixture's scene, so it is configured but not created.
    setUp(pages.FadeSettingPanel.get());
    pages.FadeSettingPanel->hasOnComplete = true;
    // The rewind event is optional. Closing the settings page registers its callback here, and
    // without the event nothing would hide the dim afterwards.
    pages.FadeSettingPanel->onRewind.emplace();
    pages.HomePage = {make("HomePage0")};
    pages.Store = {make("Store0")};
    pages.SettingsPage = {make("SettingsPage0")};
    pages.CityMap = {make("CityMap0")};
    pages.JobPage = {make("JobPage0")};
    pages.JobCompletePage = {make("JobCompletePage0")};
    pages.ExitMenu = {make("ExitMenu0")};
    // Sits on the panel's own object and skips setUp, so it is neither switched off nor part of
    // kTweens. Playing() therefore looks at it separately.
    pages.InfoPanel = p.InfoPanel->AddComponent<Tween>();
    for (int i = 1; i <= 3; ++i) {
      // The conditional yields the field itself and not a copy, so the assignment below stores the
      // new object in BgImg1, BgImg2 or BgImg3.
      GameObject* bg = GameObject::Create("BgImg" + std::to_string(i));
      (i == 1 ? pages.BgImg1 : i == 2 ? pages.BgImg2 : pages.BgImg3) = bg;
    }
    // Runs last, so a test can override or clear anything set above.
    if (tweakPages) tweakPages(pages);
  }

  // Returns the first matching component in object order, or null if there is none. Objects
  // already marked for destruction are still in the world's list and are passed over.
  template <class T>
  T* Find() {
    for (const auto& o : world->objects())
      if (auto* c = o->GetComponent<T>(); c && !o->IsDestroying()) return c;
    return nullptr;
  }

  UIAnimation& ui() { return *UIAnimation::instance; }

  // The objects whose own flag a row watches: the 23 panels, the tween objects and the controls
  // that pages hide.
  static Names Watched() {
    // The order matters: Run collects changed names in this sequence and the rows compare them as
    // vectors. A row has to list panels first, then tweens in the order of kTweens, then the
    // playUIs.
    Names names = Panels();
    names.insert(names.end(), kTweens.begin(), kTweens.end());
    names.insert(names.end(), {"playUIs0", "playUIs1"});
    return names;
  }
  Tween& T(const std::string& name) { return *Obj(name).GetComponent<Tween>(); }

  // Reports tweens that are still running in the given direction, in the order of kTweens with
  // InfoPanel last. A tween that has already reached its end is not listed.
  Names Playing(TweenDirection direction) {
    Names out;
    for (const auto& name : kTweens)
      if (T(name).isPlaying() && T(name).direction() == direction) out.push_back(name);
    if (ui().InfoPanel->isPlaying() && ui().InfoPanel->direction() == direction) out.push_back("InfoPanel");
    return out;
  }

  // Keeps repeated lines, so a test can count how often a message was written.
  std::vector<std::string> InfoLines() const {
    std::vector<std::string> out;
    for (const auto& e : Log::Entries())
      if (e.level == LogLevel::Info) out.push_back(e.text);
    return out;
  }

  // Empty by default. It must be set before Open, as AddPages calls it during the build.
  std::function<void(UIAnimation&)> tweakPages;
};

// ---- the operations table

struct OpRow {
  // Also part of the generated test name, so two rows with the same call and scene need different
  // labels, as with "GameToJobPage flagged".
  const char* op;
  const char* scene;
  std::function<void(UIAnimation&)> call;
  int screenNumAfter;     // kUntouched: the operation leaves it
  Names before;           // switched on before the call
  Names on, off;          // own flags the call changes
  Names forward;          // tweens it plays forward (seen from their start)
  Names backwards;        // tweens it plays backwards (seen from their end)
  // Rows that leave this out expect time to run normally after the call.
  float timeScale = 1.0f;
  std::function<void(UIAnimation&)> tweak = {};
};

void PrintTo(const OpRow& row, std::ostream* os) { *os << row.op << " in " << row.scene; }

// Calls an operation by its name through SendMessage. The lambda keeps only the pointer, so op
// must be a string literal or outlive the row.
std::function<void(UIAnimation&)> By(const char* op) {
  return [op](UIAnimation& ui) { ui.SendMessage(op); };
}

class PageOperations : public Pages, public ::testing::WithParamInterface<OpRow> {
protected:
  struct Seen {
    int screenNum = 0;
    Names on, off, forward, backwards;
    float timeScale = 0.0f;
  };

  // Opens the row's scene with every tween at its start, or at its end, and runs the call.
  Seen Run(const OpRow& row, bool tweensAtEnd) {
    tweakPages = row.tweak;
    // Each run opens the scene anew, so the run with tweens at their start cannot influence the
    // one with tweens at their end.
    Open(row.scene);
    for (const auto& name : row.before) Obj(name).SetActive(true);
    // The start's fade-in stopped, so only the call plays anything.
    for (const auto& name : kTweens) T(name).Rewind();
    // A tween at its start has nothing to play back and would be finished at once. Advancing it by
    // its full duration gives a backward play some way to go, so Playing() can see it.
    if (tweensAtEnd)
      for (const auto& name : kTweens) {
        T(name).PlayForward();
        T(name).Advance(T(name).duration());
      }
    // Set directly before the call, so a 7 afterwards means the operation did not write the
    // number, while a written 0 remains visible.
    ui().screenNum = kUntouched;

    // Taken after the preparation, so objects from row.before count as already on. Something that
    // the call switches on and off again appears in neither list, which is why the flagged
    // GameToJobPage row expects no change.
    std::set<std::string> was;
    for (const auto& name : Watched())
      if (On(name)) was.insert(name);
    row.call(ui());

    Seen seen;
    seen.screenNum = ui().screenNum;
    for (const auto& name : Watched()) {
      if (On(name) && !was.contains(name)) seen.on.push_back(name);
      if (!On(name) && was.contains(name)) seen.off.push_back(name);
    }
    seen.forward = Playing(TweenDirection::Forward);
    seen.backwards = Playing(TweenDirection::Backwards);
    seen.timeScale = Time::timeScale;
    return seen;
  }
};

TEST_P(PageOperations, RunAsTheirRowSays) {
  const OpRow& row = GetParam();
  // Flags, screen number, time scale and forward plays are compared from the first run; the second
  // one only supplies the backward plays.
  const Seen fromStart = Run(row, false);
  const Seen fromEnd = Run(row, true);

  EXPECT_EQ(fromStart.screenNum, row.screenNumAfter);
  EXPECT_EQ(fromStart.on, row.on);
  EXPECT_EQ(fromStart.off, row.off);
  EXPECT_EQ(fromStart.forward, row.forward);
  EXPECT_EQ(fromEnd.backwards, row.backwards);
  EXPECT_EQ(fromStart.timeScale, row.timeScale);
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

// The panels the garage shows, in the order Panels() reports them, because rows compare this list
// as it stands.
const Names kGarageMenu{"HomeGarage", "GarageMiddlePanel", "ProfileTopPanel", "ProfileBottomPanel"};
// The panels of the running driving scene. Besides the rows, the back key test compares it with
// everything shown, so one extra panel would fail there.
const Names kHud{"PlayPanel", "TimerPanel", "MiniMap", "MinMapObj"};

// After the scene and call, a row gives the screen number, what is on before, what goes on, what
// goes off, the forward plays and the backward plays. GarageToStore in the garage thus ends on
// screen 1, shows the store panel, dim and store page, hides the four menu panels and plays the
// dim and the page forward. Note that miniMapActive works in reverse: true hides the map and false
// shows it.
INSTANTIATE_TEST_SUITE_P(
    Table, PageOperations,
    ::testing::Values(
        OpRow{"at start", "garage", [](UIAnimation& ui) { ui.Start(); }, 0, {}, {}, {}, {"FadePanel"}, {}},
        OpRow{"HomeToPage", "garage", By("HomeToPage"), 0, {}, {}, {}, {}, {}},
        OpRow{"GarageToStore", "garage", By("GarageToStore"), 1, {},
              {"StorePanel", "FadeSettingPanel", "Store0"}, kGarageMenu, {"FadeSettingPanel", "Store0"}, {}},
        // The driving scene shows the store page without playing it.
        OpRow{"GarageToStore", "PlayOne", By("GarageToStore"), 1, {},
              {"StorePanel", "FadeSettingPanel", "Store0"}, kHud, {"FadeSettingPanel"}, {}},
        OpRow{"StoreToGarage", "garage", By("StoreToGarage"), 0, {"StorePanel"}, {"HomePage0"}, {"StorePanel"},
              {"Store0"}, {"FadeSettingPanel"}},
        OpRow{"StoreToGarage", "Home", By("StoreToGarage"), 0, {}, {"HomePage0"}, {}, {"Store0"},
              {"FadeSettingPanel"}},
        OpRow{"StoreToGarage", "PlayOne", By("StoreToGarage"), 0, {"StorePanel"}, {"HomePage0"}, {"StorePanel"},
              {"Store0"}, {"FadeSettingPanel"}},
        OpRow{"OnStoreToGarage", "garage", By("OnStoreToGarage"), kUntouched, {"FadeSettingPanel"}, {},
              {"FadeSettingPanel"}, {}, {}},
        OpRow{"DoPalyBackForward", "garage", By("DoPalyBackForward"), kUntouched, {}, {}, {}, {}, {}},
        // The flagged fade goes off as soon as it has been played back.
        OpRow{"PageToHome", "garage", By("PageToHome"), kUntouched, {}, {"HomePage0"}, {}, {}, {"FadePanel"}},
        OpRow{"GarageToSettings", "garage", By("GarageToSettings"), 2, {},
              {"SettingPanel", "FadeSettingPanel", "SettingsPage0"}, {"playUIs0", "playUIs1"}, {"FadeSettingPanel", "SettingsPage0"},
              {}, 0.0f},
        OpRow{"GarageToSettings", "PlayOne", By("GarageToSettings"), 2, {},
              {"PausePanel", "SettingPanel", "FadeSettingPanel", "SettingsPage0"}, {"MiniMap", "playUIs0", "playUIs1"},
              {"FadeSettingPanel", "SettingsPage0"}, {}, 0.0f},
        OpRow{"SettingsToGarage", "garage", By("SettingsToGarage"), 0, {}, {"HomePage0"}, {}, {},
              {"FadeSettingPanel", "SettingsPage0"}},
        OpRow{"OnSettingsToGarage", "garage", By("OnSettingsToGarage"), kUntouched,
              {"FadeSettingPanel", "PausePanel"}, {}, {"FadeSettingPanel"}, {}, {}},
        OpRow{"OnSettingsToGarage", "PlayOne", By("OnSettingsToGarage"), kUntouched,
              {"FadeSettingPanel", "PausePanel"}, {}, {"PausePanel", "FadeSettingPanel"}, {}, {}},
        OpRow{"ExitOnButton", "garage", By("ExitOnButton"), kUntouched, {}, {"FadeSettingPanel", "ExitMenu0"}, {},
              {"FadeSettingPanel", "ExitMenu0"}, {}},
        // The flagged dim pauses the driving scene.
        OpRow{"ExitOnButton", "PlayOne", By("ExitOnButton"), kUntouched, {}, {"FadeSettingPanel", "ExitMenu0"}, {},
              {"FadeSettingPanel", "ExitMenu0"}, {}, 0.0f},
        OpRow{"DoReset", "garage", By("DoReset"), kUntouched, {}, {}, kGarageMenu,
              {"HomePage0", "Store0", "SettingsPage0", "CityMap0", "JobPage0", "JobCompletePage0"}, {}},
        OpRow{"GarageToCityMap", "Home", By("GarageToCityMap"), 3, {}, {"CityMapPanel", "FadePanel", "CityMap0"}, {},
              {"FadePanel", "CityMap0"}, {}},
        OpRow{"OnGarageToCityMapFinished", "Home", By("OnGarageToCityMapFinished"), kUntouched, {"FadePanel"}, {},
              {"FadePanel"}, {}, {}},
        OpRow{"CityMapToGarage", "Home", By("CityMapToGarage"), 0, {"CityMapPanel"}, {"FadePanel", "HomePage0"},
              {"CityMapPanel"}, {"FadePanel"}, {"CityMap0"}},
        OpRow{"OnCityMapToGarageFinished", "Home", By("OnCityMapToGarageFinished"), kUntouched, {"FadePanel"}, {},
              {"FadePanel"}, {}, {}},
        OpRow{"MapToGarage", "Home", By("MapToGarage"), kUntouched, {"CityMapPanel"}, {"FadePanel"}, {},
              {"FadePanel", "Store0"}, {"CityMap0"}},
        OpRow{"OnMapToGarage", "Home", By("OnMapToGarage"), kUntouched, {"CityMapPanel", "FadePanel"}, {},
              {"CityMapPanel", "FadePanel"}, {}, {}},
        OpRow{"GameToJobPage", "PlayOne", By("GameToJobPage"), 4, {}, {"JobPanel"}, {}, {"JobPage0"}, {}},
        // A flagged first job-page tween closes the board again at once.
        OpRow{"GameToJobPage flagged", "PlayOne", By("GameToJobPage"), 4, {}, {}, {}, {"JobPage0"}, {}, 1.0f,
              [](UIAnimation& ui) { ui.JobPage.front()->hasOnComplete = true; }},
        OpRow{"JobPageToGame", "PlayOne", By("JobPageToGame"), 0, {"JobPanel"}, {}, {"JobPanel"}, {}, {"JobPage0"}},
        OpRow{"CompleteJob", "PlayOne", By("CompleteJob"), 5, {}, {"CompletePanel"}, {}, {"JobCompletePage0"}, {}},
        OpRow{"CompleteToGame", "PlayOne", By("CompleteToGame"), 0, {"CompletePanel"}, {"HomePage0"},
              {"CompletePanel"}, {}, {"JobCompletePage0"}},
        OpRow{"InfoActive", "garage", By("InfoActive"), kUntouched, {}, {}, {}, {"InfoPanel"}, {}},
        OpRow{"miniMapActive(true)", "PlayOne", [](UIAnimation& ui) { ui.miniMapActive(true); }, kUntouched, {}, {},
              {"MiniMap"}, {}, {}},
        OpRow{"miniMapActive(false)", "garage", [](UIAnimation& ui) { ui.miniMapActive(false); }, kUntouched, {},
              {"MiniMap"}, {}, {}, {}},
        OpRow{"OnCompletePause", "garage", By("OnCompletePause"), kUntouched, {}, {}, {}, {}, {}, 0.0f}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "miniMapActive(true)" in
      // PlayOne becomes miniMapActive_true__PlayOne.
      std::string name = std::string(info.param.op) + "_" + info.param.scene;
      // The cast is needed because isalnum is undefined for negative char values.
      std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
      return name;
    });

// ---- pause, back key, exit menu

struct PauseRow {
  const char* scene;
  bool flagged;  // the settings-page tween's completion flag
  float before, after;
};

void PrintTo(const PauseRow& r, std::ostream* os) {
  *os << r.scene << (r.flagged ? " flagged " : " ") << r.before << " -> " << r.after;
}

class SettingsPause : public Pages, public ::testing::WithParamInterface<PauseRow> {};

TEST_P(SettingsPause, EndsOnTheTimeScaleOfItsFlip) {
  const PauseRow& row = GetParam();
  tweakPages = [&row](UIAnimation& ui) { ui.SettingsPage.front()->hasOnComplete = row.flagged; };
  Open(row.scene);
  Time::timeScale = row.before;
  // Drops the lines written while the scene opened, so "Done Pause" can only come from the call
  // below.
  Log::Clear();

  ui().GarageToSettings();

  EXPECT_EQ(Time::timeScale, row.after);
  // Expected in every row, also in those where the time scale ends at 1: the pause flag does not
  // mirror the time scale.
  EXPECT_TRUE(pm().PauseGame);
  // The completion step needs both the flag and the driving scene. It hides the map, and the time
  // scale then ends at 1 from either starting value.
  const bool donePause = row.flagged && std::string(row.scene) == "PlayOne";
  EXPECT_EQ(Logged("Done Pause"), donePause);
  if (donePause) {
    EXPECT_FALSE(On("MiniMap"));
  }
}

// Without the completion step the scale simply flips, 1 to 0 or 0 to 1. The flagged garage row
// behaves like the unflagged one, which shows that the flag alone is not enough.
INSTANTIATE_TEST_SUITE_P(ByScene, SettingsPause,
                         ::testing::Values(PauseRow{"garage", false, 1, 0}, PauseRow{"garage", false, 0, 1},
                                           PauseRow{"garage", true, 1, 0}, PauseRow{"PlayOne", false, 1, 0},
                                           PauseRow{"PlayOne", true, 1, 1}, PauseRow{"PlayOne", true, 0, 1}));

TEST_F(Pages, HeldBackKeyInAMenuOpensTheExitMenuWithoutPausing) {
  Open("garage");
  Input::SetKey(KeyCode::Escape, true);
  Frames(3);

  EXPECT_TRUE(On("ExitMenu0"));
  EXPECT_TRUE(On("FadeSettingPanel"));
  EXPECT_FALSE(On("SettingPanel"));
  // The flagged dim stops time only in the driving scene, so the same exit menu leaves a menu
  // scene running.
  EXPECT_EQ(Time::timeScale, 1.0f);
  // The default of -1 proves that 0 was really stored and not just read from a missing key.
  EXPECT_EQ(PlayerPrefs::GetInt("Start_popup", -1), 0);
  EXPECT_EQ(ui().screenNum, 0);
  EXPECT_FALSE(Logged("unknown read"));
}

TEST_F(Pages, HeldBackKeyWhileDrivingPausesThroughTheSettingsPageOnce) {
  Open("PlayOne");
  Input::SetKey(KeyCode::Escape, true);
  Frames(1);
  EXPECT_EQ(Time::timeScale, 0.0f);
  EXPECT_TRUE(On("SettingPanel"));
  EXPECT_TRUE(On("PausePanel"));
  EXPECT_TRUE(On("ExitMenu0"));
  // Number 2 belongs to the settings page, so the exit menu opened on top of it has not changed
  // the screen number.
  EXPECT_EQ(ui().screenNum, 2);

  // Held on: the settings page is up, so no second flip; the flagged dim keeps the pause.
  Frames(10);
  EXPECT_EQ(Time::timeScale, 0.0f);
  const auto lines = InfoLines();
  // One line for each frame the key is held: 1 frame before the first checks and 10 after. The key
  // is thus read every frame, although the page opens only once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "unknown read"), 11);

  // Closing restores the settings page's screen through StoreToGarage: the driving HUD, running.
  Input::SetKey(KeyCode::Escape, false);
  pm().ExitToGame();
  EXPECT_EQ(Time::timeScale, 1.0f);
  // Compares all panels and not just a few, so a settings or pause panel left on would fail here.
  EXPECT_EQ(Shown(Panels()), kHud);
  EXPECT_FALSE(On("FadeSettingPanel"));
  EXPECT_EQ(T("ExitMenu0").direction(), TweenDirection::Backwards);
  EXPECT_TRUE(On("playUIs0"));
}

TEST_F(Pages, TheBackKeyIsIgnoredOverTheJobResultTimeOutAndExitPanels) {
  for (const char* panel : {"ExitPanel", "CompletePanel", "JobPanel", "TimeOutPanel"}) {
    Open("PlayOne");
    Obj(panel).SetActive(true);
    Input::SetKey(KeyCode::Escape, true);
    Frames(2);
    // Released before the next round, so the following scene does not open with the key already
    // down.
    Input::SetKey(KeyCode::Escape, false);
    EXPECT_FALSE(On("ExitMenu0")) << panel;
    EXPECT_FALSE(On("SettingPanel")) << panel;
    EXPECT_EQ(Time::timeScale, 1.0f) << panel;
    EXPECT_FALSE(PlayerPrefs::HasKey("Start_popup")) << panel;
  }
}

TEST_F(Pages, ExitOnButtonShowsExactlyTheBackgroundItDrew) {
  Open("garage");
  std::set<int> drawn;
  // Forty draws make a missed picture very unlikely: with three equal chances it happens about 3 *
  // (2/3)^40 of the time, less than once in a million runs.
  for (int i = 0; i < 40; ++i) {
    Log::Clear();
    ui().ExitOnButton();
    const int rang = ui().rang;
    ASSERT_TRUE(rang >= 1 && rang <= 3) << rang;
    drawn.insert(rang);
    // The other two must be off, so each call also has to hide the picture of the draw before it.
    EXPECT_EQ(Shown({"BgImg1", "BgImg2", "BgImg3"}), (Names{"BgImg" + std::to_string(rang)}));
    EXPECT_TRUE(Logged("rang" + std::to_string(rang)));
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// ---- one-shot callbacks

TEST_F(Pages, FadeCallbacksRunOnceAndUnregisterThemselves) {
  Open("Home");
  // Twice before the fade ends: both registrations run, each removes one.
  ui().GarageToCityMap();
  ui().GarageToCityMap();
  // Adding the same callback again does not replace the first one, so two are waiting. If a run
  // did not remove its own registration, the count after the fade would not drop to 0.
  EXPECT_EQ(ui().FadePanel->onComplete.CountOf(&ui(), "OnGarageToCityMapFinished"), 2);
  Frames(20);
  EXPECT_FALSE(On("FadePanel"));
  EXPECT_EQ(ui().FadePanel->onComplete.listenerCount(), 0u);

  // Registers a different callback on the same fade, which must hide the panel and remove itself
  // in the same way.
  ui().CityMapToGarage();
  EXPECT_TRUE(On("FadePanel"));
  Frames(20);
  EXPECT_FALSE(On("FadePanel"));
  EXPECT_EQ(ui().FadePanel->onComplete.listenerCount(), 0u);

  // A later completion of the same fade calls nothing.
  Obj("FadePanel").SetActive(true);
  // The fade already stands at its end, so it has to start over to complete again. The panel then
  // stays on, because no callback is left to hide it.
  ui().FadePanel->Restart();
  Frames(20);
  EXPECT_TRUE(On("FadePanel"));
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(Pages, SettingsCloseHidesTheDimAndPausePageWhenTheDimHasPlayedBack) {
  Open("PlayOne");
  ui().GarageToSettings();
  // Lets the dim reach its end, so that closing has something to play back.
  Frames(20);
  ASSERT_TRUE(On("PausePanel"));

  ui().SettingsToGarage();
  // Closing takes effect in two steps: time and the pause flag return within the call, while the
  // dim and the pause page stay up until the dim has played back and its rewind event fires.
  EXPECT_EQ(Time::timeScale, 1.0f);
  EXPECT_FALSE(pm().PauseGame);
  EXPECT_TRUE(On("FadeSettingPanel"));
  EXPECT_EQ(ui().FadeSettingPanel->onRewind->CountOf(&ui(), "OnSettingsToGarage"), 1);
  Frames(20);
  EXPECT_FALSE(On("FadeSettingPanel"));
  EXPECT_FALSE(On("PausePanel"));
  EXPECT_EQ(ui().FadeSettingPanel->onRewind->listenerCount(), 0u);
}

TEST_F(Pages, SettingsCloseWithoutARewindEventRegistersNothing) {
  tweakPages = [](UIAnimation& ui) { ui.FadeSettingPanel->onRewind.reset(); };
  Open("garage");
  // Switched on by hand, so that its being on at the end shows that no callback ran to hide it.
  ui().FadeSettingPanel->gameObject()->SetActive(true);
  ui().SettingsToGarage();
  Frames(20);
  EXPECT_TRUE(On("FadeSettingPanel"));
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

TEST_F(Pages, StoreAndSettingsCloseCallTheEmptyStepWhenTheHomePageHasPlayed) {
  Open("garage");
  for (auto close : {&UIAnimation::StoreToGarage, &UIAnimation::SettingsToGarage}) {
    (ui().*close)();
    EXPECT_TRUE(ui().IsInvoking("DoPalyBackForward"));
    // The empty step is scheduled for the end of the home page's 0.25 s tween, so 0.3 s is just
    // enough for it to have run.
    Seconds(0.3f);
    EXPECT_FALSE(ui().IsInvoking("DoPalyBackForward"));
  }
  // No home page: nothing to wait for, and nothing scheduled.
  ui().HomePage.clear();
  // The call has to cope with an empty page list, from which it would otherwise take the waiting
  // time.
  ui().StoreToGarage();
  EXPECT_FALSE(ui().IsInvoking("DoPalyBackForward"));
}

TEST_F(Pages, LeavingTheJobAndResultPagesGivesTheWheelBackOnlyWithWheelControl) {
  for (int controls : {1, 2}) {
    for (auto leave : {&UIAnimation::JobPageToGame, &UIAnimation::CompleteToGame}) {
      Open("PlayOne");
      PlayerPrefs::SetInt("ControlsSet", controls);
      // Cleared first, so a true afterwards can only come from leaving the page. That is expected
      // for ControlsSet 1, while 2 leaves it false.
      pm().SteeringGet = false;
      (ui().*leave)();
      EXPECT_EQ(pm().SteeringGet, controls == 1) << controls;
    }
  }
  ui().CompleteJob();
  EXPECT_FALSE(pm().SteeringGet);
}

TEST_F(Pages, GoingHomePlaysTheFullScreenFadeBack) {
  Open("PlayOne");
  // Page objects start switched off, so the fade is put on screen before the way home plays it
  // back.
  Obj("FadePanel").SetActive(true);
  pm().HomeCall();
  EXPECT_EQ(T("FadePanel").direction(), TweenDirection::Backwards);
}

// ---- scenes without pages

class NoPages : public ManagerFixture {};

// Uses the manager's fixture directly, so AddPages does not run and the page tweens are not
// created. Passing means that nothing crashed and no error was logged, since no other result is
// checked.
TEST_F(NoPages, EveryOperationRunsWithoutTweensOrPanels) {
  shape.tweak = [](PlayManager& p) {
    p.JobPanel = nullptr;
    p.SettingPanel = nullptr;
    p.CompletePanel = nullptr;
  };
  for (const char* scene : {"garage", "PlayOne", "Home"}) {
    Open(scene);
    UIAnimation& ui = *UIAnimation::instance;
    // The fixture's scene brings this tween along, so it is cleared after Open.
    ui.FadeSettingPanel = nullptr;
    // Goes through the registered methods and not a fixed list, so an operation registered later
    // is covered without a change here. miniMapActive takes an argument and is therefore called
    // directly.
    for (const auto& entry : ui.Methods().entries()) ui.SendMessage(entry.name);
    ui.miniMapActive(true);
    // The back key and ExitToGame reach the same pages by way of the frame update and the manager,
    // so they are tried with the empty fields as well.
    Input::SetKey(KeyCode::Escape, true);
    Frames(2);
    Input::SetKey(KeyCode::Escape, false);
    pm().ExitToGame();
  }
  EXPECT_TRUE(ErrorLines().empty()) << ::testing::PrintToString(ErrorLines());
}

}  // namespace
