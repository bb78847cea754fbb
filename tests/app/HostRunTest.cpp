/*
 * Runs whole scripts through a Host on the small scenes of HostFixture and checks what a user of
 * the runner sees: exit code, standard output, error text and the preferences file. Code 0 means
 * that the script went through, 1 that a step or expectation failed, and 2 that the script or the
 * store could not be used. Within one test the calls of Play share a store, so values written by
 * one run are there for the next, and several tests depend on that order. Most runs are quiet,
 * which leaves the final count as the whole of standard output.
 */
#include "app/HostFixture.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include <sqlite3.h>

namespace host_test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct OutcomeCase {
  const char* script;
  int code;
  const char* summary;  // the final line
  const char* err;      // a part of what went to stderr; "" for nothing
};

TEST_F(HostFixture, ExitCodesLineNumbersAndTheFinalCount) {
  const OutcomeCase cases[] = {
      {"wait 0.1\nexpect scene menu\nexpect text Label \"Hello\\nWorld\"\n", 0, "2 passed, 0 failed", ""},
      {"frames 1\nexpect scene menu\nexpect text Label \"Hello\"\nexpect scene menu\n", 1, "1 passed, 1 failed",
       "test.play:3: FAILED: expect text Label \"Hello\": saw \"Hello\\nWorld\""},
      {"frames 1\ntap HiddenButton\nexpect scene menu\n", 1, "0 passed, 1 failed", "test.play:2: FAILED: tap"},
      {"frames 1\nexpect active Nobody\n", 2, "0 passed, 0 failed",
       "test.play:2: error: no object named \"Nobody\""},
      {"frames 1\nexpect active Twin\n", 2, "0 passed, 0 failed",
       "error: \"Twin\" names 2 objects: Canvas/A/Twin, Canvas/B/Twin"},
      {"frames 1\n\nwait soon\n", 2, "", "test.play:3: error: bad SECONDS \"soon\""},
  };
  for (const auto& c : cases) {
    const Result r = Play(c.script, {"--quiet"});
    EXPECT_EQ(r.code, c.code) << c.script << r.err;
    // An empty summary stands for no output at all, not even a line break.
    EXPECT_EQ(r.out, *c.summary ? std::string(c.summary) + "\n" : "") << c.script;
    if (*c.err)
      EXPECT_TRUE(Has(r.err, c.err)) << c.script << "\n" << r.err;
    else
      EXPECT_EQ(r.err, "") << c.script;
  }
}

TEST_F(HostFixture, AScriptErrorStopsTheRunBeforeAnythingIsStored) {
  const Result r = Play("prefs set money int 5\nframes 3\nexpect pref money 5\ntap\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(Has(r.err, "test.play:4: error: tap takes 1 argument"));
  // The mistake is on the last line, after a prefs set and three frames. That no store file exists
  // shows that the whole script is checked before its first step acts.
  EXPECT_FALSE(std::filesystem::exists(prefs()));
}

TEST_F(HostFixture, NamesAreFoundByUniqueNameInactiveOnesTooOrByTheEndOfTheirPath) {
  const Result found = Play(
      "frames 1\n"
      "expect inactive HiddenButton\n"  // under an inactive parent
      "expect inactive Canvas/Hidden/HiddenButton\n"
      "expect active A/Twin\n"
      "expect active Canvas/B/Twin\n",
      {"--quiet"});
  EXPECT_EQ(found.code, 0) << found.err;

  // A path must match whole names from its end: "anvas/A/Twin" cuts a name short, "A/Twin/" ends
  // in a slash and "Twin/A" has the order reversed. Player exists only in the game scene, which is
  // not loaded here.
  for (const char* name : {"anvas/A/Twin", "A/Twin/", "Twin/A", "Player"}) {
    const Result r = Play(std::string("frames 1\nexpect active ") + name + "\n", {"--quiet"});
    EXPECT_EQ(r.code, 2) << name;
    EXPECT_TRUE(Has(r.err, "test.play:2: error: no object named")) << name << r.err;
  }
}

TEST_F(HostFixture, TapsAndSlidesActOnlyOnWhatAPlayerCouldTouch) {
  // Each row meets a different obstacle set up in BuildMenu. Curtain lies on the same rectangle as
  // UnderButton and is drawn after it, GhostButton ignores raycasts so that a tap there hits
  // nothing, and BareButton was given no RectTransform. The GhostButton text stops at the bracket,
  // because the rest of the message is not checked.
  const std::pair<const char*, const char*> refused[] = {
      {"tap HiddenButton", "\"Canvas/Hidden/HiddenButton\" is inactive"},
      {"tap LockedButton", "the button of \"Canvas/LockedButton\" is not interactable"},
      {"tap Label", "\"Canvas/Label\" has no button"},
      {"tap UnderButton", "the button of \"Canvas/UnderButton\" is covered by \"Canvas/Curtain\""},
      {"tap GhostButton", "nothing at the centre of \"Canvas/GhostButton\" ("},
      {"tap BareButton", "\"Canvas/BareButton\" has no rectangle on the screen"},
      {"slide Label 1", "\"Canvas/Label\" has no slider"},
  };
  for (const auto& [step, why] : refused) {
    const Result r = Play(std::string("frames 1\n") + step + "\n", {"--quiet"});
    EXPECT_EQ(r.code, 1) << step;
    EXPECT_TRUE(Has(r.err, std::string("test.play:2: FAILED: ") + step + ": " + why)) << r.err;
  }

  const Result played = Play(
      "frames 1\n"
      "tap StartButton\n"
      "expect log \"start pressed\"\n"
      "expect scene menu\n"  // the load takes effect at the next frame
      "frames 1\n"
      "expect scene game\n",
      {"--quiet"});
  EXPECT_EQ(played.code, 0) << played.err;

  const Result slid = Play(
      "frames 1\n"
      "slide Volume 0.25\nexpect value Volume 0.25\n"
      "slide Volume 7\nexpect value Volume 1\n"
      "expect value Volume 0.5\n",
      {"--quiet"});
  // The last expectation is wrong on purpose. Sliding to 7 is held at the slider's upper end, so
  // the value seen is 1, and the failure message has to say so.
  EXPECT_EQ(slid.code, 1);
  EXPECT_TRUE(Has(slid.err, "test.play:6: FAILED: expect value Volume 0.5: saw 1")) << slid.err;
}

// The counter in HideInThirdFrame stands at 2 when the tap is checked, and the tap's own frame
// raises it to 3 and hides the button.
TEST_F(HostFixture, ATapOnAButtonHiddenBeforeItsFrameFails) {
  // The check before the frame passes; the button hides itself in that frame's Update, before the
  // tap phase comes.
  const Result r = Play("frames 2\ntap FleetingButton\n", {"--quiet"});
  EXPECT_EQ(r.code, 1) << r.err;
  EXPECT_TRUE(Has(r.err, "test.play:2: FAILED: tap FleetingButton: the button of \"Canvas/FleetingButton\" could no "
                         "longer be tapped when its frame came"))
      << r.err;
  EXPECT_FALSE(Has(r.out + r.err, "fleeting pressed"));
}

TEST_F(HostFixture, ExpectLogLooksOnlySinceThePreviousExpectLog) {
  const Result r = Play(
      "frames 2\n"
      "expect log \"greeting none\"\n"
      "tap StartButton\n"
      "expect log \"start pressed\"\n"
      "expect log \"greeting none\"\n",
      {"--quiet"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "2 passed, 1 failed\n");
  EXPECT_TRUE(Has(r.err, "test.play:5: FAILED: expect log \"greeting none\": no such log line after the "
                         "line the expect log of line 4 matched (nothing was logged)"))
      << r.err;
}

TEST_F(HostFixture, StoreStepsBeforeTheFirstFrameActBeforeTheAppStarts) {
  const Result first = Play(
      "prefs set greeting string \"hi there\"\n"
      "prefs set level int 5\n"
      "prefs set volume float 0.25\n"
      "frames 1\n"
      "expect log \"greeting hi there\"\n"
      "expect pref level 5\n"
      "expect pref volume 0.25\n"
      "expect pref greeting \"hi there\"\n",
      {"--quiet"});
  EXPECT_EQ(first.code, 0) << first.err;

  // A second run on the same store sees the writes; a clear empties it.
  const std::pair<const char*, const char*> cases[] = {
      {"expect pref level 6", "saw int 5"},
      {"expect pref level five", "saw int 5"},
      {"expect pref volume 0.5", "saw float 0.25"},
      {"expect pref greeting hi", "saw string \"hi there\""},
      {"expect no-pref level", "saw int 5"},
      {"prefs clear\nexpect pref level 5", "the key is not stored"},
  };
  // The order of the rows matters. The first five need the values stored by the run above, and the
  // last clears them, so a new row that reads a stored value has to go before it.
  for (const auto& [step, seen] : cases) {
    const Result r = Play(std::string(step) + "\n", {"--quiet"});
    EXPECT_EQ(r.code, 1) << step;
    EXPECT_TRUE(Has(r.err, std::string(": ") + seen)) << step << "\n" << r.err;
  }
  // The clear was kept although its run ended with a failure: the key is gone and the app finds no
  // greeting at its start.
  EXPECT_EQ(Play("frames 1\nexpect no-pref level\nexpect log \"greeting none\"\n", {"--quiet"}).code, 0);
}

// The tap takes a frame itself, and Update goes on being called at time scale 0, so the frame
// counter can measure the wait. Were the wait counted in scaled time, it could not end here.
TEST_F(HostFixture, WaitCountsRealTimeWhateverTheTimeScale) {
  const Result r = Play(
      "frames 1\n"
      "tap PauseButton\n"
      "expect timescale 0\n"
      "wait 1\n"
      "expect text Counter 32\n",  // 2 frames, then 30 at 30 fps
      {"--quiet", "--fps", "30"});
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(HostFixture, KeysAreHeldUntilReleasedAndATapLastsOneFrame) {
  const Result r = Play(
      "key tap escape\n"
      "expect log \"escape pressed\"\n"
      "frames 1\n"
      "expect log \"escape released\"\n"
      "key down Escape\n"
      "frames 3\n"
      "expect log \"escape pressed\"\n"
      "key up Escape\n"
      "frames 1\n"
      "expect log \"escape released\"\n"
      "frames 1\n"
      "expect log \"escape released\"\n",
      {"--quiet"});
  // The final line asks for a second release and is meant to fail: letting go of a key gives one
  // release, not one in each frame that follows.
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Has(r.err, "test.play:12: FAILED")) << r.err;
}

// Greeter logs the screen and the network from Awake, while the scene is being built. Settings
// applied any later would show the wrong values in that line.
TEST_F(HostFixture, TheDeviceSettingsHoldBeforeTheFirstObjectIsCreated) {
  EXPECT_EQ(Play("frames 1\nexpect log \"device 1280x720 online\"\n", {"--quiet"}).code, 0);
  EXPECT_EQ(Play("frames 1\nexpect log \"device 0x0 offline\"\n", {"--quiet", "--screen", "0x0", "--offline"}).code, 0);
}

TEST_F(HostFixture, StartPicksTheFirstScene) {
  EXPECT_EQ(Play("start game\nframes 1\nexpect scene game\n", {"--quiet"}).code, 0);
  // No frame has run yet, so there is no current scene. The expectation fails with code 1 and is
  // not treated as a script error.
  const Result r = Play("expect scene menu\n", {"--quiet"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(Has(r.err, "saw no scene loaded yet"));
}

TEST_F(HostFixture, AfterTheAppQuitsNoMoreFramesRun) {
  EXPECT_EQ(Play("frames 1\ntap QuitButton\nexpect quit\n", {"--quiet"}).code, 0);
  const Result r = Play("frames 1\nexpect quit\n", {"--quiet"});
  EXPECT_EQ(r.code, 1);
  const Result after = Play("frames 1\ntap QuitButton\nwait 1\n", {"--quiet"});
  // Time can no longer pass once the app has quit, so a wait fails instead of ending the script
  // quietly as if it had been carried out.
  EXPECT_EQ(after.code, 1);
  EXPECT_TRUE(Has(after.err, "test.play:3: FAILED: wait 1: the application has quit"));
}

TEST_F(HostFixture, TheTranscriptShowsTimeStepsScenesLogLinesAndLinks) {
  const Result r = Play("frames 1\ntap LinkButton\nwait 0.5\nexpect scene menu\n",
                        {"--screen", "800x600", "--offline", "--seed", "7"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "screen 800x600, 60 fps, offline, seed 7, preferences " + prefs().string()));
  EXPECT_TRUE(Has(r.out, "[    0.000 s | frame 0] 1: frames 1\n"));
  EXPECT_TRUE(Has(r.out, "[    0.000 s | frame 1] scene loaded: \"menu\" (build index 0)\n"));
  EXPECT_TRUE(Has(r.out, "[    0.000 s | frame 1] log info: \"greeting none\"\n"));
  EXPECT_TRUE(Has(r.out, "open url: \"https://example.com/a\\r\"\n"));
  // One frame, one for the tap and 30 for half a second at 60 fps make 32 frames, and 32/60 is
  // 0.533 s.
  EXPECT_TRUE(Has(r.out, "[    0.533 s | frame 32] 4: expect scene menu  -> ok\n"));
  EXPECT_TRUE(r.out.ends_with("1 passed, 0 failed\n"));
}

// ---- the store

TEST_F(HostFixture, AnUnwritableStoreIsAnErrorAtStart) {
  // A plain file stands where the path needs a directory. This fails for any user, whereas a
  // directory without write permission would not stop root.
  std::ofstream(dir / "file") << "a plain file";
  const std::filesystem::path path = dir / "file" / "prefs.db";
  std::ofstream(dir / "test.play") << "frames 1\n";
  const Result r = Run({(dir / "test.play").string(), "--prefs", path.string(), "--quiet"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(Has(r.err, "citydrive: cannot use the preferences store: ")) << r.err;
  EXPECT_TRUE(Has(r.err, path.string())) << r.err;
  EXPECT_EQ(r.out, "");
}

TEST_F(HostFixture, ACorruptStoreIsMovedAsideNamedAndTheRunStartsFresh) {
  // A real store, then the same file cut short; and a file that was never a database.
  ASSERT_EQ(Play("prefs set level int 5\nprefs set name string \"" + std::string(5000, 'x') + "\"\nframes 1\n").code, 0);
  // The 5000-character value makes the store span more than one page, so cutting the file in half
  // loses real content.
  const auto full = std::filesystem::file_size(prefs());
  const std::string truncated = Slurp(prefs()).substr(0, full / 2);
  const std::string garbage = "this is not a database\n" + std::string(4096, '\x7f');
  // A sound file of a schema format SQLite does not know ("unsupported file format").
  std::string unsupported = Slurp(prefs());
  // Byte 47 is the low byte of the schema format number in the file header. The highest that
  // SQLite knows is 4, so 5 is refused although the rest of the file is intact.
  unsupported[47] = 5;
  // Our store with a trigger of its own, which would run at every write.
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefs().c_str(), &db), SQLITE_OK);
    // Switching the journal mode to DELETE first puts the trigger in the main file and not in a
    // log beside it, so the copy read below contains it.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE; CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  const std::string foreign = Slurp(prefs());

  for (const std::string& bytes : {truncated, garbage, unsupported, foreign}) {
    // Emptying the directory removes the files set aside in the round before. Without this the
    // name with number 1 would already be taken.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(prefs(), std::ios::binary) << bytes;

    const Result r = Play("frames 1\nexpect no-pref level\nprefs set level int 1\nframes 1\n", {"--quiet"});
    EXPECT_EQ(r.code, 0) << r.err;
    const std::filesystem::path aside = SqlitePrefsStore::CorruptName(prefs(), 1);
    EXPECT_TRUE(Has(r.err, aside.string())) << r.err;
    // The file set aside must equal the bad one byte for byte, so nothing has tried to repair it
    // or written to it before the move.
    EXPECT_EQ(Slurp(aside), bytes);
    EXPECT_EQ(Play("expect pref level 1\n", {"--quiet"}).code, 0);
  }
}

}  // namespace
}  // namespace host_test
