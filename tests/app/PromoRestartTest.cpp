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

// The promoted games a player opened count across restarts of citydrive on the same store.
namespace {

namespace fs = std::filesystem;

class PromoRestart : public ::testing::Test {
protected:
  void SetUp() override {
    const char* bin = std::getenv("CITYDRIVE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CITYDRIVE_BIN is not set (CTest sets it)";
    binary = bin;
    std::string pattern = (fs::temp_directory_path() / "citydrive-promo-XXXXXX").string();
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

TEST_F(PromoRestart, ThePopupIsNoLongerOfferedOnceTheFirstThreeGamesWereOpenedInAnyRuns) {
  const Run first = Play("first",
                         "wait 1\n"
                         "tap MoreGamePageButton\n"
                         "tap Game2\n"
                         "tap Game0\n"
                         "tap moreGameObj/OnBtnCloseClickButton\n"
                         "tap ShowLocalAdButton\n"
                         "frames 1\n"
                         "expect active popAdObj\n");
  ASSERT_EQ(first.exitCode, 0) << first.out;

  // Still offered, with one of the three left: opened from the popup, on its second page.
  const Run second = Play("second",
                          "wait 1\n"
                          "tap ShowLocalAdButton\n"
                          "wait 4\n"
                          "expect text pop_name \"Snow Plough\"\n"
                          "tap popAdObj/OpenBigURLButton\n"
                          "expect pref url_1 2\n");
  ASSERT_EQ(second.exitCode, 0) << second.out;

  const Run third = Play("third",
                         "wait 1\n"
                         "tap ShowLocalAdButton\n"
                         "frames 1\n"
                         "expect inactive popAdObj\n"
                         "expect pref url_0 1\n"
                         "expect pref url_2 3\n");
  EXPECT_EQ(third.exitCode, 0) << third.out;
  EXPECT_EQ(third.out, "3 passed, 0 failed\n");
}

}  // namespace
