/*
 * Starts the built program as a child process, reads its stdout through a pipe and checks what it
 * leaves behind. One test kills it in the middle of a long script and compares the preferences
 * file with the last value printed; the other lets the bundled demo run to its end. Start must
 * come before ReadSome and Wait, which use the pipe and process id that it stores. TearDown ends a
 * child that a failed assertion left running.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePrefsStore.h"

extern char** environ;

// Runs the built citydrive program as a separate process, as CTest and a player would.
namespace {

namespace fs = std::filesystem;

class CitydriveProcess : public ::testing::Test {
protected:
  void SetUp() override {
    const char* bin = std::getenv("CITYDRIVE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CITYDRIVE_BIN is not set (CTest sets it)";
    binary = bin;
    std::string pattern = (fs::temp_directory_path() / "citydrive-proc-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // A positive id means that nobody has waited for the child yet. It is killed and reaped before
    // its folder is removed, so that it cannot write there any more.
    if (child > 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    if (out >= 0) close(out);
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Starts citydrive with its stdout on a pipe we read.
  void Start(const std::vector<std::string>& args) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gets the pipe's write end as its stdout and then closes both original descriptors,
    // which it no longer needs.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> all{binary};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its own write end, or read would never report the end of output
    // after the child has gone.
    close(fds[1]);
    out = fds[0];
  }

  // Reads what is there within `timeout`; false at end of output or timeout.
  bool ReadSome(std::string& into, std::chrono::milliseconds timeout) {
    pollfd p{out, POLLIN, 0};
    // poll also returns when the child has closed its end; read then gives 0, which ends the
    // caller's loop just as a timeout does.
    if (poll(&p, 1, static_cast<int>(timeout.count())) <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(out, buffer, sizeof buffer);
    if (n <= 0) return false;
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }

  int Wait() {
    int status = 0;
    waitpid(child, &status, 0);
    // Once reaped, the id may belong to another process, so TearDown must not find it here.
    child = -1;
    return status;
  }

  std::string binary;
  fs::path dir;
  pid_t child = -1;
  int out = -1;
};

// The last counter value the transcript shows being set.
long long LastSet(const std::string& transcript) {
  static const std::string set = "prefs set counter int ";
  const auto at = transcript.rfind(set);
  if (at == std::string::npos) return -1;
  const auto digits = at + set.size();
  const auto end = transcript.find_first_not_of("0123456789", digits);
  // A read can stop in the middle of a number: "int 12" may be the start of 123. Digits count only
  // when another character follows them.
  if (end == std::string::npos || end == digits) return -1;  // the line is not complete yet
  return std::stoll(transcript.substr(digits, end - digits));
}

TEST_F(CitydriveProcess, AKillLosesAtMostTheLastFramesWrites) {
  // Every frame stores a counter and its echo; both belong to the same frame's write.
  const fs::path script = dir / "writes.play";
  {
    std::ofstream s(script);
    // 200000 frames are far more than the 500 awaited below, which leaves the program busy when
    // the signal comes.
    for (int k = 1; k <= 200000; ++k)
      s << "prefs set counter int " << k << "\nprefs set echo string \"" << k << "\"\nframes 1\n";
  }
  const fs::path prefs = dir / "prefs.db";
  Start({script.string(), "--prefs", prefs.string()});

  std::string transcript;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  // The -1 for "nothing complete yet" is below 500 too, so the loop simply reads on.
  while (LastSet(transcript) < 500) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "citydrive made no progress";
    ASSERT_TRUE(ReadSome(transcript, std::chrono::seconds(60))) << "citydrive ended early:\n" << transcript;
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  const int status = Wait();
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // Output written before the kill is still in the pipe. Without reading it to the end, lastSet
  // could be lower than a counter already stored.
  while (ReadSome(transcript, std::chrono::seconds(5))) {
  }
  const long long lastSet = LastSet(transcript);

  // The file opens cleanly, as SQLite and as our store.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  // SQLite answers with the single row "ok" when it finds no damage.
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);

  const PrefsMap stored = SqlitePrefsStore::Open(prefs)->LoadAll();
  EXPECT_FALSE(fs::exists(SqlitePrefsStore::CorruptName(prefs, 1)));
  ASSERT_TRUE(stored.contains("counter") && stored.contains("echo"));
  const std::int32_t counter = std::get<std::int32_t>(stored.at("counter"));
  // Both values are set in the same frame, so a difference would mean that only part of a frame's
  // write reached the file.
  EXPECT_EQ(std::get<std::string>(stored.at("echo")), std::to_string(counter));
  // If the transcript ends at 731, the file may hold 731 or 730: the kill can fall between the
  // printed line and the write at the end of its frame.
  EXPECT_GE(counter, lastSet - 1) << "more than the last frame was lost";
  EXPECT_LE(counter, lastSet);
}

TEST_F(CitydriveProcess, TheBundledDemoPlaysToTheEnd) {
  // No script is named, so the program plays its bundled demo.
  Start({"--quiet", "--prefs", (dir / "prefs.db").string()});
  std::string transcript;
  while (ReadSome(transcript, std::chrono::seconds(120))) {
  }
  const int status = Wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << transcript;
  // Quiet: the one closing line, with at least one expectation passed.
  EXPECT_EQ(transcript.find('\n'), transcript.size() - 1) << transcript;
  // An empty transcript passes the check above, where npos equals 0 - 1 wrapped round, but fails
  // here. The space in "0 " refuses a count of zero while letting "10 passed" through.
  EXPECT_TRUE(transcript.ends_with(" passed, 0 failed\n") && !transcript.starts_with("0 ")) << transcript;
}

}  // namespace
