/*
 * Checks what happens to preferences that cannot be written, by limiting the file size of the test
 * process itself while a Host runs. PlayOnFullDisk first stores one key normally, then sets the
 * limit and plays a script. RoomMaker, an object in the scene, may lift the limit again at a
 * chosen frame, which it reaches through the two globals because the scene is built without
 * arguments.
 */
#include <sys/resource.h>

#include <csignal>

#include "app/HostFixture.h"

namespace host_test {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A full disk, made real: past `bytes` no file of this process grows, so the store's log cannot.
class FullDisk {
public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored the write returns an error instead, so this has to come before the limit is
    // lowered.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old_;
    // Only the soft limit changes. A process may raise that again up to the hard limit, which is
    // what Free relies on.
    tight.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    // Free may already have been called by RoomMaker; setting the old limit twice does no harm.
    Free();
    std::signal(SIGXFSZ, previous_);
  }
  void Free() { setrlimit(RLIMIT_FSIZE, &old_); }

private:
  rlimit old_{};
  void (*previous_)(int) = SIG_DFL;
};

FullDisk* disk = nullptr;
long long freeAtFrame = -1;  // the frame whose update makes room again; -1 never

struct RoomMaker : Behaviour {
  void Update() override {
    if (disk && Time::frameCount == freeAtFrame) disk->Free();
  }
};

class LostSave : public HostFixture {
protected:
  // Plays `script` (quiet) on a store that holds one key, with the disk full from the start.
  Result PlayOnFullDisk(const std::string& script, long long freeAt) {
    // This run needs to write its store, so it comes before the limit, and so does the script
    // file, which can itself be larger than 64 KiB.
    EXPECT_EQ(Play("prefs set kept int 1\nframes 1\n").code, 0);
    const std::filesystem::path file = dir / "full.play";
    std::ofstream(file) << script;
    FullDisk full(64 * 1024);
    disk = &full;
    freeAtFrame = freeAt;
    std::ostringstream out, err;
    Host host({{"room", [] { GameObject::Create("RoomMaker")->AddComponent<RoomMaker>(); }}}, out, err);
    Result r;
    r.code = host.Run({file.string(), "--prefs", prefs().string(), "--quiet"});
    // The global points to a local object and must not outlive it.
    disk = nullptr;
    r.out = out.str();
    r.err = err.str();
    return r;
  }

  // Far more than the 64 KiB limit, so this value cannot fit while small ones still can.
  const std::string big = std::string(300000, 'b');
};

TEST_F(LostSave, ChangesThatCannotBeSavedAreToldEvenQuietAndEndTheRunWithStatusThree) {
  const Result r = PlayOnFullDisk("prefs set small int 2\nframes 1\nprefs set big string \"" + big +
                                      "\"\nframes 5\nexpect pref small 2\n",
                                  -1);
  EXPECT_EQ(r.code, 3) << r.err;
  EXPECT_EQ(r.out, "1 passed, 0 failed\n");
  // Told once, not at every frame, then again on the last line.
  const auto first = r.err.find("citydrive: could not save the preferences (frame 2), retrying every frame: " +
                                prefs().string() + ": cannot write");
  EXPECT_NE(first, std::string::npos) << r.err;
  // The searched words begin 11 characters into the first message, after "citydrive: ", so
  // starting 20 in skips that message and finds only a repeat.
  EXPECT_EQ(r.err.find("could not save the preferences (", first + 20), std::string::npos) << r.err;
  // The text ends with a line break. Searching back from the second last character passes over it
  // and finds the break before the last line.
  const std::string last = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
  EXPECT_TRUE(last.starts_with("citydrive: the run ends with changes to the preferences that could not be saved; "
                               "they are lost: " +
                               prefs().string() + ": cannot write"))
      << r.err;

  // With the limit gone, the store still holds the key from before and the small one saved in
  // frame 1. Only the value that did not fit is missing.
  const Result after = Play("expect pref kept 1\nexpect pref small 2\nexpect no-pref big\n", {"--quiet"});
  EXPECT_EQ(after.code, 0) << after.err;
}

TEST_F(LostSave, ASaveThatWorksAgainIsToldAndLosesNothing) {
  // The save fails in frame 2 and is retried. Room is made in the Update of frame 4 and the same
  // frame reports success, so saving comes after Update.
  const Result r = PlayOnFullDisk("frames 1\nprefs set big string \"" + big + "\"\nframes 5\n", 4);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Has(r.err, "citydrive: could not save the preferences (frame 2)")) << r.err;
  EXPECT_TRUE(Has(r.err, "citydrive: the preferences are saved again (frame 4)\n")) << r.err;
  EXPECT_FALSE(Has(r.err, "the run ends")) << r.err;
  EXPECT_EQ(Play("expect pref big \"" + big + "\"\n", {"--quiet"}).code, 0);
}

}  // namespace
}  // namespace host_test
