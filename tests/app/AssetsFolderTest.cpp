/*
 * Runs the built program from a temporary folder and checks its exit code and the error that names
 * where it looked for its assets. Each FolderCase describes one layout; the test body lays out the
 * files, Play starts the program with a controlled environment and collects its output, and
 * TearDown removes the folder. Without CITYDRIVE_BIN the tests are skipped.
 */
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

// Where the citydrive program finds its assets: a copy of the built program is laid out in a
// folder of its own, away from the source and build trees, and run there.
namespace {

namespace fs = std::filesystem;

enum class Layout { Alone, Installed };

struct FolderCase {
  std::string name;
  Layout layout;
  // CITYDRIVE_ASSETS relative to the test folder; empty leaves it unset.
  std::string env;
  // Puts an unfinished jobs.json into the override folder. An error naming that very file proves
  // that the program read the override and not the installed assets.
  bool brokenEnvTable;
  int exitCode;
  // The error line, "@" standing for the test folder.
  std::string error;
};

// GoogleTest finds this function by its name and prints the case with it; otherwise it would show
// the raw bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class AssetsFolder : public ::testing::TestWithParam<FolderCase> {
protected:
  void SetUp() override {
    const char* bin = std::getenv("CITYDRIVE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "CITYDRIVE_BIN is not set (CTest sets it)";
    std::string pattern = (fs::temp_directory_path() / "citydrive-assets-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    fs::create_directories(dir / "bin");
    // A hard link keeps the program's own path in the test folder; a copy where links cannot go.
    std::error_code ec;
    fs::create_hard_link(bin, dir / "bin/citydrive", ec);
    if (ec) fs::copy_file(bin, dir / "bin/citydrive");
    source = fs::path(bin).parent_path() / "assets";
  }
  void TearDown() override {
    // TearDown also runs after a skipped SetUp, when dir is still empty.
    if (!dir.empty()) fs::remove_all(dir);
  }

  // Plays `script` with the program in dir/bin, from dir/elsewhere; stdout and stderr together.
  int Play(const std::string& script, const std::string& env, std::string& out) {
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "test.play") << script;
    const fs::path log = dir / "out.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they were added: stdout must point to the file before stderr is
    // made a copy of it. The two then share one write position and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Starting in another folder shows that the search does not depend on the working directory.
    posix_spawn_file_actions_addchdir_np(&actions, (dir / "elsewhere").c_str());
    const std::string binary = (dir / "bin/citydrive").string();
    std::vector<std::string> args{binary, (dir / "test.play").string(), "--quiet", "--prefs",
                                  (dir / "prefs.db").string()};
    std::vector<std::string> vars;
    // A CITYDRIVE_ASSETS inherited from the caller would decide the result of each case, so it is
    // dropped here and set again only when the case asks for it.
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("CITYDRIVE_ASSETS=", 0) != 0) vars.push_back(*e);
    if (!env.empty()) vars.push_back("CITYDRIVE_ASSETS=" + env);
    std::vector<char*> argv, envp;
    // The pointers lead into the strings of args and vars, so they are taken only once both
    // vectors have stopped growing. Both arrays must end in a null pointer.
    for (auto& a : args) argv.push_back(a.data());
    for (auto& v : vars) envp.push_back(v.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    out = text.str();
    // A program ended by a signal gives -1, which matches none of the expected codes.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dir;
  fs::path source;
};

// Fills in the folder that is known only at run time: with "/tmp/x", "@/bin/assets" becomes
// "/tmp/x/bin/assets". The error for the case without assets holds three such marks.
std::string Replace(std::string text, const std::string& with) {
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, with);
  return text;
}

TEST_P(AssetsFolder, ProgramFindsItsAssetsOrNamesWhereItLooked) {
  const FolderCase& c = GetParam();
  if (c.layout == Layout::Installed) {
    // The program is in dir/bin, so share/citydrive is found beside its folder, not inside it.
    fs::create_directories(dir / "share/citydrive");
    fs::copy(source, dir / "share/citydrive/assets", fs::copy_options::recursive);
  }
  if (c.brokenEnvTable) {
    fs::create_directories(dir / "own");
    std::ofstream(dir / "own/jobs.json") << "{";
  }
  std::string out;
  const int code = Play("wait 1\nexpect scene garage\n", c.env.empty() ? "" : (dir / c.env).string(), out);
  EXPECT_EQ(code, c.exitCode) << out;
  if (!c.error.empty()) {
    EXPECT_NE(out.find(Replace(c.error, dir.string())), std::string::npos) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetsFolder,
    ::testing::Values(
        FolderCase{"InstalledBesideItsDataFolder", Layout::Installed, "", false, 0, ""},
        FolderCase{"AloneWithoutAssets", Layout::Alone, "", false, 2,
                   "@/test.play:1: error: assets folder not found: looked in @/share/citydrive/assets, "
                   "@/bin/assets; set CITYDRIVE_ASSETS to the assets folder"},
        FolderCase{"OverrideNamesNoFolder", Layout::Installed, "missing", false, 2,
                   "@/test.play:1: error: CITYDRIVE_ASSETS=@/missing: not a folder"},
        FolderCase{"OverrideWinsOverTheInstalledFolder", Layout::Installed, "own", true, 2,
                   "@/test.play:1: error: @/own/jobs.json: "}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

}  // namespace
