/*
 * Exercises the SQLite store on real files in a temporary directory: what survives a reopen, which
 * files are moved aside as corrupt, and how failures to open or write are reported. Most tests go
 * through PlayerPrefs, and use SqlitePrefsStore directly to prepare a file or to see what Open
 * throws. Damaged files come from a table of small functions, each run through the same
 * parameterized test. A file has to be let go of by switching to another store before it can be
 * opened again, and the tests that change process limits or environment variables put them back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace fs = std::filesystem;

namespace {
bool LogHas(LogLevel level, std::string_view part) {
  for (const auto& e : Log::Entries())
    if (e.level == level && e.text.find(part) != std::string::npos) return true;
  return false;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Copies raw bytes, NULs included. A file that cannot be opened gives an empty string, so a
  // match with non-empty bytes also proves that the file is there.
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  // Replaces the whole file. The explicit length keeps NUL bytes, and the temporary stream closes
  // the file at the end of the statement.
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Raw SQL on a file, as another program would do it.
void Sql(const fs::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The message is copied before SQLite's buffer is freed, and the connection is closed before the
  // check below, because a failed ASSERT returns from the function at once.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A real preferences file holding a few keys, closed (so it is complete without its log).
void MakeRealFile(const fs::path& path) {
  auto store = SqlitePrefsStore::Open(path);
  PrefsBatch batch;
  // Two hundred rows make the file long enough for the truncation cases, the longest of which
  // keeps 6000 bytes. Later cases damage "key1", an int, and "name", a string.
  for (int i = 0; i < 200; ++i) batch.entries.emplace_back("key" + std::to_string(i), i);
  batch.entries.emplace_back("name", std::string("Ann"));
  store->Write(batch);
}

class SqlitePrefsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so it needs a writable buffer; afterwards the string
    // holds the name of the new directory.
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    path = dir / "prefs.db";
    PlayerPrefs::UseMemory();
    Log::Clear();
  }
  void TearDown() override {
    PlayerPrefs::UseMemory();  // closes the file
    fs::remove_all(dir);
  }
  // Goes by way of a memory store so that the file is let go of first: opening it while another
  // store holds it fails as locked.
  void Reopen() {
    PlayerPrefs::UseMemory();
    PlayerPrefs::OpenFile(path);
  }
  fs::path dir, path;
};

TEST_F(SqlitePrefsTest, ValuesSurviveAReopenExactly) {
  const fs::path nested = dir / "a" / "b" / "prefs.db";
  PlayerPrefs::OpenFile(nested);
  EXPECT_TRUE(fs::is_regular_file(nested)) << "directories and file made on first run";
  EXPECT_EQ(PlayerPrefs::StorePath(), nested.string());
  // Reopen uses the fixture's path, so it has to point at the nested file from here on.
  path = nested;

  // Serves as key and as value. Spliced into a statement, its quote would end the literal early;
  // it has to come back as plain text.
  const std::string injection = "x'); DROP TABLE prefs; --";
  // The length is given because construction from the bare literal would stop at the NUL and leave
  // just "a".
  const std::string withNul("a\0b", 3);
  const float floats[] = {0.1f,
                          -0.0f,
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::quiet_NaN()};
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i)
    PlayerPrefs::SetFloat("f" + std::to_string(i), floats[i]);
  PlayerPrefs::SetString("utf8", "播放了声音");
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetString(injection, injection);
  PlayerPrefs::SetString(withNul, withNul);
  PlayerPrefs::SetInt("Case", 1);
  PlayerPrefs::SetInt("case", 2);
  PlayerPrefs::SetInt("gone", 3);
  PlayerPrefs::Save();
  PlayerPrefs::DeleteKey("gone");
  // Neither this set nor the delete above is saved by the test; both depend on the store switch in
  // Reopen.
  PlayerPrefs::SetInt("unsaved", 4);

  Reopen();  // switching stores saves the old one first
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    // The default 12345 is none of the stored floats, so getting it back means that the stored
    // value was passed over. Finite values are compared by their bits, since == would accept +0
    // for -0.
    const float back = PlayerPrefs::GetFloat("f" + std::to_string(i), 12345.0f);
    if (!std::isfinite(floats[i]))
      EXPECT_TRUE(PlayerPrefs::HasKey("f" + std::to_string(i)) && back == 12345.0f) << i;  // no usable number
    else
      EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i])) << i;
  }
  EXPECT_EQ(PlayerPrefs::GetString("utf8"), "播放了声音");
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString(injection), injection);
  EXPECT_EQ(PlayerPrefs::GetString(withNul), withNul);
  // This key would exist if the key with the NUL had been cut short on its way to the file or
  // back.
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("Case"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("case"), 2);
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("min", -1.0f), -1.0f) << "types survive too";
  EXPECT_TRUE(Log::Entries().empty());
}

TEST_F(SqlitePrefsTest, DeleteAllAndSetsInOneFrameSurviveAReopen) {
  PlayerPrefs::OpenFile(path);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Flush();
  PlayerPrefs::DeleteAll();
  // Same value as before the delete, yet it has to be in the batch, and the delete has to be
  // applied before the sets; otherwise "b" would be missing after the reopen.
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::SetInt("MyMoney", 200);
  EXPECT_TRUE(PlayerPrefs::Flush());

  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("MyMoney"), 200);
}

TEST_F(SqlitePrefsTest, AnEmptyFileIsANewStore) {
  // SQLite takes a file of zero length for a new database, so this is a first run and not damage.
  // A single byte is already enough to count as corrupt, as the OneByte case shows.
  WriteBytes(path, "");
  PlayerPrefs::OpenFile(path);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_FALSE(fs::exists(SqlitePrefsStore::CorruptName(path, 1)));
  EXPECT_TRUE(Log::Entries().empty());
}

// One way to spoil a file: make leaves the damaged file at the path it is given, and name becomes
// the test's suffix.
struct CorruptCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const CorruptCase& c, std::ostream* out) { *out << c.name; }

// Adds GetParam to the fixture, so each case gets its own temporary directory, log reset and
// clean-up.
class CorruptFileTest : public SqlitePrefsTest,
                        public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideUnchangedAndTheGameStartsEmpty) {
  GetParam().make(path);
  // Cleared after the damage is done, because many cases first make a real file through the store;
  // the entries checked below then come from the open under test.
  Log::Clear();
  const std::string bytes = ReadBytes(path);
  // With no log beside it, the main file is all there is to preserve, and a log found next to the
  // moved file could only have been made by the open.
  ASSERT_FALSE(fs::exists(path.string() + "-wal"));

  PlayerPrefs::OpenFile(path);

  const fs::path aside = SqlitePrefsStore::CorruptName(path, 1);
  EXPECT_EQ(aside.filename(), "prefs.db.corrupt-1");
  // Compared inside EXPECT_TRUE, so a failure does not print thousands of raw bytes.
  EXPECT_TRUE(ReadBytes(aside) == bytes) << "moved aside unchanged";
  EXPECT_FALSE(fs::exists(aside.string() + "-wal")) << "nothing made up beside it";
  EXPECT_TRUE(LogHas(LogLevel::Error, path.string() + ": corrupt preferences file"));
  EXPECT_TRUE(LogHas(LogLevel::Warning, aside.string()));
  // Nothing is salvaged. Even where a single row is bad, the sound keys of the old file do not
  // come through.
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  EXPECT_FALSE(PlayerPrefs::HasKey("key1"));

  PlayerPrefs::SetInt("fresh", 1);
  PlayerPrefs::Save();
  // Drops the errors of the first open, so that the reopen is judged on its own entries.
  Log::Clear();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
  EXPECT_TRUE(Log::Entries().empty()) << "the new file is sound";
  EXPECT_TRUE(ReadBytes(aside) == bytes);
}

void Truncate(const fs::path& path, std::uintmax_t size) {
  MakeRealFile(path);
  // resize_file would pad a shorter file with zeros instead of cutting it, and the case would then
  // test something else.
  ASSERT_GT(fs::file_size(path), size);
  fs::resize_file(path, size);
}

// The cases run from bytes that are no database, through real files cut short, to valid databases
// whose tables, rows or schema are not what the store wrote. The cuts keep 100 bytes, the length
// of SQLite's header, then 4096 for the first page, then 6000, which ends inside the second page.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptFileTest,
    ::testing::Values(
        CorruptCase{"Garbage", [](const fs::path& p) { WriteBytes(p, std::string(5000, 'x')); }},
        CorruptCase{"Zeros", [](const fs::path& p) { WriteBytes(p, std::string(4096, '\0')); }},
        CorruptCase{"OneByte", [](const fs::path& p) { WriteBytes(p, "x"); }},
        CorruptCase{"TruncatedToHeader", [](const fs::path& p) { Truncate(p, 100); }},
        CorruptCase{"TruncatedToFirstPage", [](const fs::path& p) { Truncate(p, 4096); }},
        CorruptCase{"TruncatedMidPage", [](const fs::path& p) { Truncate(p, 6000); }},
        CorruptCase{
            "ForeignDatabase",
            [](const fs::path& p) { Sql(p, "CREATE TABLE scores (name TEXT, points INT);"); }},
        CorruptCase{"OurIdWithoutOurTable",
                    [](const fs::path& p) {
                      // Starting from a real file keeps what the store wrote in the header, so
                      // only a look at the tables can tell that this one is not usable.
                      MakeRealFile(p);
                      Sql(p, "DROP TABLE prefs; CREATE TABLE other (x);");
                    }},
        CorruptCase{"WrongColumns",
                    [](const fs::path& p) {
                      // The replacement has the right name but lacks the type column.
                      MakeRealFile(p);
                      Sql(p, "DROP TABLE prefs; CREATE TABLE prefs (key TEXT PRIMARY KEY, value);");
                    }},
        CorruptCase{"IntRowHoldingText",
                    [](const fs::path& p) {
                      // SQLite can hold text in a row whose type column still says int, so the
                      // value has to be checked against the type row by row.
                      MakeRealFile(p);
                      Sql(p, "UPDATE prefs SET value = 'lots' WHERE key = 'key1';");
                    }},
        CorruptCase{"IntRowOutOfRange",
                    [](const fs::path& p) {
                      MakeRealFile(p);
                      // SQLite integers have 64 bits, so 5000000000 is stored without complaint,
                      // but it is above 2147483647, the largest 32-bit int.
                      Sql(p, "UPDATE prefs SET value = 5000000000 WHERE key = 'key1';");
                    }},
        CorruptCase{"StringRowHoldingBlob",
                    [](const fs::path& p) {
                      MakeRealFile(p);
                      Sql(p, "UPDATE prefs SET value = x'00ff' WHERE key = 'name';");
                    }},
        CorruptCase{"UnknownType",
                    [](const fs::path& p) {
                      MakeRealFile(p);
                      Sql(p, "UPDATE prefs SET type = 'bool' WHERE key = 'key1';");
                    }},
        // A sound SQLite file that SQLite itself refuses ("unsupported file format"): schema
        // format 5, in the low byte of the header's big-endian field at 44..47.
        CorruptCase{"UnsupportedSchemaFormat",
                    [](const fs::path& p) {
                      MakeRealFile(p);
                      std::string bytes = ReadBytes(p);
                      bytes[47] = 5;
                      WriteBytes(p, bytes);
                    }},
        // Schema objects of another program's, which would run or show at every write.
        CorruptCase{"TriggerThatDeletesOtherKeys",
                    [](const fs::path& p) {
                      // After an insert the trigger removes every other row: inserting a, b and c
                      // in turn would leave only c.
                      MakeRealFile(p);
                      Sql(p,
                          "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN "
                          "DELETE FROM prefs WHERE key <> new.key; END;");
                    }},
        CorruptCase{"ExtraIndex",
                    [](const fs::path& p) {
                      // An index changes no value, but it is still an object that the store did
                      // not create, and that is enough for the file to be refused.
                      MakeRealFile(p);
                      Sql(p, "CREATE INDEX by_type ON prefs (type);");
                    }},
        CorruptCase{"ExtraTableAndView",
                    [](const fs::path& p) {
                      MakeRealFile(p);
                      Sql(p, "CREATE TABLE notes (x); CREATE VIEW everything AS SELECT * FROM prefs;");
                    }},
        CorruptCase{"OurTableWrittenOtherwise",
                    [](const fs::path& p) {
                      // The columns have the usual names, but the CHECK limits what can be
                      // written: 99 has length 2 and fits, while 200 has length 3 and would make
                      // the write fail.
                      MakeRealFile(p);
                      Sql(p,
                          "DROP TABLE prefs; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT "
                          "NOT NULL, value CHECK (length(value) < 3)) WITHOUT ROWID;");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefsTest, MovingAsideNeverOverwritesAndTakesTheJournalAlong) {
  // Number 1 is taken by a file and number 2 only by a journal. A number is free when both names
  // are unused, so the next one is 3; settling on 2 would overwrite the older journal or pair it
  // with the wrong file.
  WriteBytes(SqlitePrefsStore::CorruptName(path, 1), "older corrupt file");
  WriteBytes(SqlitePrefsStore::CorruptName(path, 2).string() + "-wal", "older journal");
  WriteBytes(path, std::string(3000, 'g'));
  // Different letters and lengths show that file and journal each land under their own name. Both
  // must get the same number, since the journal belongs to that file.
  WriteBytes(path.string() + "-wal", std::string(700, 'w'));

  PlayerPrefs::OpenFile(path);

  const fs::path third = SqlitePrefsStore::CorruptName(path, 3);
  EXPECT_EQ(ReadBytes(SqlitePrefsStore::CorruptName(path, 1)), "older corrupt file");
  EXPECT_EQ(ReadBytes(SqlitePrefsStore::CorruptName(path, 2).string() + "-wal"), "older journal");
  EXPECT_TRUE(ReadBytes(third) == std::string(3000, 'g'));
  EXPECT_TRUE(ReadBytes(third.string() + "-wal") == std::string(700, 'w'));
  EXPECT_TRUE(LogHas(LogLevel::Warning, third.string()));
}

TEST_F(SqlitePrefsTest, AnUnusableLocationThrowsNamingPathAndReason) {
  // A plain file where a directory is needed, so nothing can be created beneath it.
  WriteBytes(dir / "file", "not a directory");
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {dir / "file" / "sub" / "prefs.db", "cannot create directory"},
      {dir, "is a directory"},
  };
  for (const Case& c : cases) {
    try {
      PlayerPrefs::OpenFile(c.path);
      // Without this a call that does not throw would pass unnoticed, as the checks are all in the
      // handler.
      ADD_FAILURE() << c.path << " opened";
    } catch (const PrefsError& e) {
      EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ReadBytes(dir / "file"), "not a directory");
}

TEST_F(SqlitePrefsTest, AReadOnlyFileThrowsAndStaysPut) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  MakeRealFile(path);
  fs::permissions(path, fs::perms::owner_read);
  EXPECT_THROW(PlayerPrefs::OpenFile(path), PrefsError);
  // Missing permission says nothing about the contents, so a sound file must not be renamed as
  // corrupt.
  EXPECT_FALSE(fs::exists(SqlitePrefsStore::CorruptName(path, 1)));
}

// What Open says to an ordinary user: as root, in a child that has dropped to nobody.
std::string OpenFailureAsUser(const fs::path& path) {
  // The open runs in a child because a process that has given up root cannot take it back. The
  // child sends the error text, or "opened", through the pipe.
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string said = "opened";
    // The group goes first: once the user id is dropped, the process no longer has the right to
    // change its group.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) said = "cannot drop to nobody";
    else {
      try {
        SqlitePrefsStore::Open(path);
      } catch (const std::exception& e) {
        said = e.what();
      }
    }
    (void)!write(fds[1], said.data(), said.size());
    // Leaves without running exit handlers or flushing stdio buffers copied from the parent, which
    // would otherwise repeat the test program's output.
    _exit(0);
  }
  // The parent's own write end has to be closed, or the read loop below would never see the end of
  // the data and would hang.
  close(fds[1]);
  std::string said;
  char buffer[4096];
  // A read may return just a part of the text, so the pieces are joined until read gives 0, once
  // the child has exited.
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  // Collects the child so that it does not stay behind as a zombie.
  waitpid(child, nullptr, 0);
  return said;
}

TEST_F(SqlitePrefsTest, APlaceTheUserMayNotWriteSaysPermissionDenied) {
  // mkdtemp makes a directory for its owner alone; without this the other user could not reach the
  // subdirectories, and both cases would fail for the wrong reason.
  fs::permissions(dir, fs::perms::all);
  const fs::path shut = dir / "shut", open = dir / "open";
  fs::create_directories(shut);
  fs::create_directories(open);
  MakeRealFile(open / "prefs.db");
  // Each place has a single obstacle: "shut" can be entered and listed but not written by others,
  // while "open" lets anyone create files but holds a file that is read-only.
  fs::permissions(shut, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(open, fs::perms::all);
  fs::permissions(open / "prefs.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Without root the child keeps the same user, who owns the directory, so the owner's write
  // permission has to go as well.
  if (geteuid() != 0) fs::permissions(shut, fs::perms::owner_write, fs::perm_options::remove);
  const std::string before = ReadBytes(open / "prefs.db");

  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {shut / "prefs.db", "permission denied: cannot create files in"},
      {open / "prefs.db", "permission denied: cannot read and write the file"},
  };
  for (const Case& c : cases) {
    const std::string said = OpenFailureAsUser(c.path);
    EXPECT_NE(said.find(c.path.string()), std::string::npos) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
  }
  EXPECT_FALSE(fs::exists(shut / "prefs.db"));
  EXPECT_TRUE(ReadBytes(open / "prefs.db") == before);
  EXPECT_FALSE(fs::exists(SqlitePrefsStore::CorruptName(open / "prefs.db", 1)));
  EXPECT_FALSE(fs::exists(open / "prefs.db-wal")) << "no log made up beside it";
}

TEST_F(SqlitePrefsTest, AFileInUseIsAnErrorNotCorruption) {
  MakeRealFile(path);
  // PlayerPrefs keeps this store open during the second open below, even though both are in the
  // same process.
  PlayerPrefs::OpenFile(path);
  try {
    SqlitePrefsStore::Open(path);
    ADD_FAILURE() << "opened twice";
  } catch (const PrefsError& e) {
    EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(SqlitePrefsStore::CorruptName(path, 1)));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
}

TEST_F(SqlitePrefsTest, ADeletedFileFailsTheFlushAndKeepsTheMarks) {
  PlayerPrefs::OpenFile(path);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  // On POSIX systems an open file can still be written after its name is removed, so the writes
  // alone might succeed and the data would be lost on closing. The flush has to notice that the
  // path is gone.
  fs::remove(path);
  PlayerPrefs::SetInt("a", 2);
  EXPECT_FALSE(PlayerPrefs::Flush());
  EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
  EXPECT_TRUE(LogHas(LogLevel::Error, path.string() + ": file is gone"));
}

// Disk full, made real: the file-size limit stops the log from growing.
TEST_F(SqlitePrefsTest, AFailedWriteRollsBackAndTheRetrySucceeds) {
  PlayerPrefs::OpenFile(path);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();

  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
  // the write returns an error instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = old;
  // The limit equals the log's present size, so any growth fails. Only the soft limit is lowered,
  // because an ordinary process could not raise the hard one again.
  tight.rlim_cur = fs::file_size(path.string() + "-wal");
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::SetString("big", std::string(20000, 'b'));
  // The result is kept and checked after the limit and the signal handler are restored, so they
  // are back in place whatever the checks find.
  const bool saved = PlayerPrefs::Flush();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(saved);
  EXPECT_TRUE(LogHas(LogLevel::Error, path.string() + ": cannot write"));
  EXPECT_TRUE(PlayerPrefs::Flush()) << "the retry";
  // Reads from the file again, which proves that the retry wrote both changes and not just the one
  // that had failed.
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_EQ(PlayerPrefs::GetString("big").size(), 20000u);
}

// Restores one environment variable when the scope ends.
class EnvVar {
public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied, because the text getenv points to may change with the next setenv. An empty optional
    // means that the variable was not set, and the destructor then unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  // Only the pointer is kept, so the name must outlive the object; the callers here pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultPrefsPath, FollowsXdgDataHomeThenHome) {
  // An absolute XDG_DATA_HOME wins over HOME. A relative one is passed over as if it were not set,
  // and with neither variable there is no path to give.
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;  // nullptr: throws
  } cases[] = {
      {"/data", "/home/u", "/data/citydrive/prefs.db"},
      {nullptr, "/home/u", "/home/u/.local/share/citydrive/prefs.db"},
      {"", "/home/u", "/home/u/.local/share/citydrive/prefs.db"},
      {"relative/dir", "/home/u", "/home/u/.local/share/citydrive/prefs.db"},
      {nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Both guards last for one pass of the loop, so no row sees the values of the row before.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    if (c.expected)
      EXPECT_EQ(DefaultPrefsPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    else
      EXPECT_THROW(DefaultPrefsPath(), PrefsError);
  }
}
}  // namespace
