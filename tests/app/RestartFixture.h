/*
 * Starts the program named by CITYDRIVE_BIN as a child process, once for each Play call, and
 * returns its exit code and printed text. SetUp makes a fresh temporary directory, and the runs of
 * one test share the prefs.db in it, which is how one run's state reaches the next. TearDown
 * removes the directory with all scripts, outputs and the store.
 */
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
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

// Runs the built citydrive several times on one store of the test's own, as a player restarting
// the game would.
class RestartFixture : public ::testing::Test {
protected:
  void SetUp() override {
    const char* bin = std::getenv("CITYDRIVE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CITYDRIVE_BIN is not set (CTest sets it)";
    binary = bin;
    // mkdtemp overwrites the six X's in place, so it needs a writable string, which afterwards
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "citydrive-restart-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // The directory is still empty here when SetUp skipped the test before making one.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  struct Run {
    // Stays -1 when the child could not be started or was ended by a signal.
    int exitCode = -1;
    std::string out;
  };

  // One quiet run of citydrive playing `script` on the test's store, to its end.
  Run Play(const std::string& name, const std::string& script) {
    const std::filesystem::path file = dir / (name + ".play");
    const std::filesystem::path out = dir / (name + ".out");
    std::ofstream(file) << script;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open, so that errors land in the same file as the output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> args{binary, file.string(), "--quiet", "--prefs", (dir / "prefs.db").string()};
    std::vector<char*> argv;
    // These pointers borrow from args, which must stay unchanged until the spawn; the list ends
    // with a null.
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
    // Read after waitpid, when the child has written everything.
    text << std::ifstream(out).rdbuf();
    run.out = text.str();
    return run;
  }

  std::string binary;
  std::filesystem::path dir;
};
