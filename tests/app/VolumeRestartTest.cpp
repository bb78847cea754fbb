#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// The volume sliders as a player leaves them survive a restart of citydrive on the same store.
namespace {

namespace fs = std::filesystem;

class VolumeRestart : public ::testing::Test {
protected:
  void SetUp() override {
    const char* bin = std::getenv("CITYDRIVE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CITYDRIVE_BIN is not set (CTest sets it)";
    binary = bin;
    std::string pattern = (fs::temp_directory_path() / "citydrive-volume-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }

  struct Run {
    int exitCode = -1;
    std::string out;
  };

  // One run of citydrive playing `script` on the test's store, to its end.
  Run Play(const std::string& name, const std::string& script) {
    const fs::path file = dir / (name + ".play");
    const fs::path out = dir / (name + ".out");
    std::ofstream(file) << script;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> args{binary, file.string(), "--quiet", "--prefs", (dir / "prefs.db").string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    Run run;
    const int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    std::ostringstream text;
    text << std::ifstream(out).rdbuf();
    run.out = text.str();
    return run;
  }

  std::string binary;
  fs::path dir;
};

TEST_F(VolumeRestart, SlidersSetInThePausedSettingsPageAreThereAfterARestart) {
  // The garage's settings page pauses the menu: the values reach the store once it is closed.
  const Run first = Play("first",
                         "wait 0.5\n"
                         "expect pref lastMusicValue 1\n"
                         "expect pref lastEffectValue 1\n"
                         "tap GarageToSettingsButton\n"
                         "expect timescale 0\n"
                         "slide MusicSlider 0.25\n"
                         "slide EffectSlider 0.6\n"
                         "wait 0.5\n"
                         "expect pref lastMusicValue 1\n"
                         "tap SettingPanel/ExitToGameButton\n"
                         "wait 0.1\n"
                         "expect pref lastMusicValue 0.25\n"
                         "expect pref lastEffectValue 0.6\n");
  ASSERT_EQ(first.exitCode, 0) << first.out;

  const Run second = Play("second",
                          "frames 1\n"
                          "expect value MusicSlider 0.25\n"
                          "expect value EffectSlider 0.6\n"
                          "wait 0.5\n"
                          "expect pref lastMusicValue 0.25\n"
                          "expect pref lastEffectValue 0.6\n");
  EXPECT_EQ(second.exitCode, 0) << second.out;
  EXPECT_EQ(second.out, "4 passed, 0 failed\n");
}

}  // namespace
