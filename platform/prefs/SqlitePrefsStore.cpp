#include "platform/prefs/SqlitePrefsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {
constexpr int kApplicationId = 0x43447072;  // "CDpr": marks the file as ours
constexpr int kFormatVersion = 1;
// Companion files SQLite keeps beside a database; they travel with it when it is moved aside.
constexpr const char* kCompanions[] = {"-wal", "-journal", "-shm"};

// The file is not a usable preferences database: it is moved aside rather than reported.
struct CorruptFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The one schema object the game makes; a file holding anything else is not ours.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

// Failures that say the file cannot be used now (held by another program, no rights, no memory or
// room, a failing device), not that its contents are foreign: those are reported and the file stays.
bool IsPassingTrouble(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_INTERRUPT:
      return true;
    default:
      return false;
  }
}

bool IsCorruptCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string Describe(const fs::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

// Resets a statement however the scope is left, so the next use starts clean.
struct ResetOnExit {
  sqlite3_stmt* stmt;
  ~ResetOnExit() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
};

std::string Text(sqlite3_stmt* stmt, int column) {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return data ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

// rename that fails with EEXIST instead of replacing the target.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // The file system can't do that atomically: a hard link refuses an existing target too.
  if (link(from.c_str(), to.c_str()) == 0) return unlink(from.c_str());
  if (errno == EEXIST) return -1;
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

bool AnyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (const char* suffix : kCompanions) {
    fs::path companion = base;
    companion += suffix;
    if (fs::exists(fs::symlink_status(companion, ec))) return true;
  }
  return false;
}

// Renames path (and its companions) to the first free CorruptName; returns the new name.
fs::path MoveAside(const fs::path& path) {
  constexpr int kMaxAside = 10000;
  for (int n = 1; n <= kMaxAside; ++n) {
    const fs::path target = SqlitePrefsStore::CorruptName(path, n);
    if (AnyExists(target)) continue;
    if (RenameNoReplace(path, target) != 0) {
      if (errno == EEXIST) continue;  // taken since the check
      throw PrefsError(Describe(path, "cannot move the corrupt file aside to " + target.string() +
                                          ": " + std::strerror(errno)));
    }
    for (const char* suffix : kCompanions) {
      fs::path from = path, to = target;
      from += suffix;
      to += suffix;
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(from, ec))) continue;
      // A journal left behind would be replayed into the new file, so this must succeed.
      if (RenameNoReplace(from, to) != 0)
        throw PrefsError(
            Describe(from, "cannot move it aside to " + to.string() + ": " + std::strerror(errno)));
    }
    return target;
  }
  throw PrefsError(Describe(path, "too many corrupt files kept beside it"));
}

// EACCES from the effective user's rights on `place`, as the open would meet it.
bool Denied(const fs::path& place, int mode) {
  return faccessat(AT_FDCWD, place.c_str(), mode, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

// Directories exist, the path is a regular file or nothing, and the user may write both it and
// the directory (which must take the write-ahead log).
void PreparePlace(const fs::path& path) {
  std::error_code ec;
  const fs::path parent = path.parent_path();
  if (!parent.empty()) {
    fs::create_directories(parent, ec);
    if (ec)
      throw PrefsError(
          Describe(path, "cannot create directory " + parent.string() + ": " + ec.message()));
  }
  const fs::file_status st = fs::status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw PrefsError(Describe(path, "cannot inspect it: " + ec.message()));
  if (fs::exists(st) && !fs::is_regular_file(st))
    throw PrefsError(
        Describe(path, fs::is_directory(st) ? "is a directory" : "is not a regular file"));
  const fs::path dir = parent.empty() ? fs::path(".") : parent;
  if (Denied(dir, W_OK | X_OK))
    throw PrefsError(Describe(path, "permission denied: cannot create files in " + dir.string()));
  if (fs::exists(st) && Denied(path, R_OK | W_OK))
    throw PrefsError(Describe(path, "permission denied: cannot read and write the file"));
}

// Removes the companions that were not there before: SQLite made them while looking at the file,
// and a start that failed would leave them behind. With `onlyEmpty`, one another program may have
// filled since stays.
void RemoveMadeCompanions(const std::vector<fs::path>& absentBefore, bool onlyEmpty) {
  for (const fs::path& companion : absentBefore) {
    std::error_code ec;
    if (onlyEmpty && fs::file_size(companion, ec) != 0) continue;
    fs::remove(companion, ec);
  }
}
}  // namespace

fs::path DefaultPrefsPath() {
  const auto absoluteDir = [](const char* name) -> std::optional<fs::path> {
    const char* value = std::getenv(name);
    if (!value || !*value || !fs::path(value).is_absolute()) return std::nullopt;
    return fs::path(value);
  };
  if (auto xdg = absoluteDir("XDG_DATA_HOME")) return *xdg / "citydrive" / "prefs.db";
  if (auto home = absoluteDir("HOME")) return *home / ".local" / "share" / "citydrive" / "prefs.db";
  throw PrefsError(
      "no place for the preferences file: neither XDG_DATA_HOME nor HOME is an "
      "absolute directory");
}

fs::path SqlitePrefsStore::CorruptName(const fs::path& path, int n) {
  fs::path name = path;
  name += ".corrupt-" + std::to_string(n);
  return name;
}

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& path) {
  PreparePlace(path);
  for (bool retried = false;; retried = true) {
    std::vector<fs::path> absentCompanions;
    for (const char* suffix : kCompanions) {
      fs::path companion = path;
      companion += suffix;
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(companion, ec))) absentCompanions.push_back(companion);
    }
    std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore(path));
    try {
      store->Connect();
      return store;
    } catch (const PrefsError&) {
      store.reset();
      RemoveMadeCompanions(absentCompanions, true);
      throw;
    } catch (const CorruptFile& e) {
      store.reset();  // close before renaming
      // Reading the file may have made an empty log beside it; only what was there moves aside.
      RemoveMadeCompanions(absentCompanions, false);
      if (retried)
        throw PrefsError(Describe(path, std::string("new file is unusable: ") + e.what()));
      Log::Error("PlayerPrefs: " +
                 Describe(path, std::string("corrupt preferences file: ") + e.what()));
      const fs::path aside = MoveAside(path);
      Log::Warning("PlayerPrefs: kept the corrupt file as " + aside.string() +
                   "; starting with empty preferences");
    }
  }
}

SqlitePrefsStore::SqlitePrefsStore(fs::path path) : path_(std::move(path)) {}

SqlitePrefsStore::~SqlitePrefsStore() {
  for (sqlite3_stmt* stmt : {begin_, commit_, rollback_, upsert_, erase_, eraseAll_, selectAll_})
    sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void SqlitePrefsStore::Fail(std::string_view what) const {
  std::string message(what);
  const int rc = db_ ? sqlite3_errcode(db_) : SQLITE_OK;
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    message += std::string(": ") + sqlite3_errmsg(db_);
  throw PrefsError(Describe(path_, message));
}

void SqlitePrefsStore::Connect() {
  // Everything may throw; the destructor cleans up whatever was made. Until the file is known to
  // be ours, a failure that is not passing trouble means it is not a sound store of ours.
  bool vetting = true;
  const auto check = [&](int rc, std::string_view what) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return;
    if (IsCorruptCode(rc) || (vetting && !IsPassingTrouble(rc))) throw CorruptFile(sqlite3_errmsg(db_));
    Fail(what);
  };
  const auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
    check(sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr), sql);
  };
  const auto exec = [&](const char* sql) {
    check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), sql);
  };
  // First column of the first row of a one-off query.
  const auto query = [&](const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    const int prepared = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
    if (prepared != SQLITE_OK) {
      sqlite3_finalize(stmt);
      check(prepared, sql);
    }
    std::string result;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) result = Text(stmt, 0);
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      if (IsCorruptCode(rc) || (vetting && !IsPassingTrouble(rc))) throw CorruptFile(message);
      throw PrefsError(Describe(path_, std::string(sql) + ": " + message));
    }
    return result;
  };

  const int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    const int err = db_ ? sqlite3_system_errno(db_) : 0;
    throw PrefsError(Describe(
        path_, std::string("cannot open: ") + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) +
                   (err ? std::string(" (") + std::strerror(err) + ")" : "")));
  }
  sqlite3_extended_result_codes(db_, 1);
  // Until the file is known to be ours nothing may be written to it, not even a checkpoint on
  // close; and whatever its schema holds runs no function of ours.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  if (sqlite3_db_readonly(db_, "main") == 1)
    Fail("cannot open for writing (read-only file or file system)");

  {
    std::error_code ec;
    const auto size = fs::file_size(path_, ec);
    // Shorter than the smallest page: SQLite takes some such files (one byte) for new databases
    // and writes over them.
    if (!ec && size > 0 && size < 512)
      throw CorruptFile("file is too short (" + std::to_string(size) + " bytes)");
  }

  // Held until close: another process can't share the file, and WAL needs no shared-memory file.
  exec("PRAGMA locking_mode=EXCLUSIVE");
  const std::string integrity = query("PRAGMA integrity_check(1)");
  if (integrity != "ok") throw CorruptFile("integrity check: " + integrity);

  const bool fresh = query("SELECT count(*) FROM sqlite_schema") == "0";
  if (!fresh) {
    const std::string id = query("PRAGMA application_id");
    if (id != std::to_string(kApplicationId))
      throw CorruptFile("not a citydrive preferences database (application id " + id + ")");
    const std::string version = query("PRAGMA user_version");
    if (version != std::to_string(kFormatVersion))
      throw CorruptFile("unknown format version " + version);
    // Exactly the one table the game makes: a trigger, index or view of another program's would
    // act on every write.
    sqlite3_stmt* objects = nullptr;
    prepare("SELECT type, name, sql FROM sqlite_schema ORDER BY type, name", &objects);
    std::string foreign;
    bool ourTable = false;
    int step;
    while ((step = sqlite3_step(objects)) == SQLITE_ROW) {
      const std::string type = Text(objects, 0), name = Text(objects, 1), sql = Text(objects, 2);
      if (type == "table" && name == "prefs" && sql == kCreateTable)
        ourTable = true;
      else if (foreign.empty())
        foreign = type + " " + Quoted(name);
    }
    sqlite3_finalize(objects);
    check(step, "sqlite_schema");
    if (!foreign.empty()) throw CorruptFile("schema object not made by the game: " + foreign);
    if (!ourTable) throw CorruptFile("table prefs is missing");
    prepare("SELECT key, type, value FROM prefs", &selectAll_);
    ReadRows();  // checks every row
  }
  vetting = false;

  const std::string mode = query("PRAGMA journal_mode=WAL");
  if (mode != "wal") Fail("cannot use a write-ahead log (journal mode " + mode + ")");
  // With WAL, NORMAL never corrupts and loses nothing when the process dies; only a power cut may
  // drop the newest commits.
  exec("PRAGMA synchronous=NORMAL");
  if (fresh) {
    exec(("BEGIN IMMEDIATE;" + std::string(kCreateTable) +
          ";"
          "PRAGMA application_id=" +
          std::to_string(kApplicationId) +
          ";"
          "PRAGMA user_version=" +
          std::to_string(kFormatVersion) +
          ";"
          "COMMIT;")
             .c_str());
    prepare("SELECT key, type, value FROM prefs", &selectAll_);
  }
  prepare("BEGIN IMMEDIATE", &begin_);
  prepare("COMMIT", &commit_);
  prepare("ROLLBACK", &rollback_);
  prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", &upsert_);
  prepare("DELETE FROM prefs WHERE key = ?1", &erase_);
  prepare("DELETE FROM prefs", &eraseAll_);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) Fail(std::string("cannot inspect: ") + std::strerror(errno));
  device_ = st.st_dev;
  inode_ = st.st_ino;
}

PrefsMap SqlitePrefsStore::LoadAll() {
  try {
    return ReadRows();
  } catch (const CorruptFile& e) {
    throw PrefsError(Describe(path_, std::string("corrupt preferences file: ") + e.what()));
  }
}

PrefsMap SqlitePrefsStore::ReadRows() {
  PrefsMap rows;
  ResetOnExit guard{selectAll_};
  int rc;
  while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
    if (sqlite3_column_type(selectAll_, 0) != SQLITE_TEXT) throw CorruptFile("a key is not text");
    std::string key = Text(selectAll_, 0);
    const std::string type = Text(selectAll_, 1);
    const int valueType = sqlite3_column_type(selectAll_, 2);
    const auto wrong = [&] {
      return CorruptFile("key " + Quoted(key) + ": value is not of type " + Quoted(type));
    };
    if (type == "int") {
      if (valueType != SQLITE_INTEGER) throw wrong();
      const sqlite3_int64 v = sqlite3_column_int64(selectAll_, 2);
      if (v < std::numeric_limits<std::int32_t>::min() ||
          v > std::numeric_limits<std::int32_t>::max())
        throw wrong();
      rows.emplace(std::move(key), static_cast<std::int32_t>(v));
    } else if (type == "float") {
      float f;
      if (valueType == SQLITE_NULL) {
        f = std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
      } else if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
        const double d = sqlite3_column_double(selectAll_, 2);
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) throw wrong();
        f = static_cast<float>(d);
      } else {
        throw wrong();
      }
      rows.emplace(std::move(key), f);
    } else if (type == "string") {
      if (valueType != SQLITE_TEXT) throw wrong();
      rows.emplace(std::move(key), Text(selectAll_, 2));
    } else {
      throw CorruptFile("key " + Quoted(key) + ": unknown type " + Quoted(type));
    }
  }
  if (rc != SQLITE_DONE) {
    if (IsCorruptCode(rc)) throw CorruptFile(sqlite3_errmsg(db_));
    Fail("cannot read");
  }
  return rows;
}

void SqlitePrefsStore::ExpectNotChangedOnDisk() const {
  // Writes to a deleted file would vanish at exit; refuse them so the marks stay.
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0)
    throw PrefsError(Describe(path_, std::string("file is gone: ") + std::strerror(errno)));
  if (st.st_dev != device_ || st.st_ino != inode_)
    throw PrefsError(Describe(path_, "file was replaced while in use"));
}

void SqlitePrefsStore::Write(const PrefsBatch& batch) {
  if (batch.Empty()) return;
  ExpectNotChangedOnDisk();
  const auto step = [this](sqlite3_stmt* stmt) {
    ResetOnExit guard{stmt};
    if (sqlite3_step(stmt) != SQLITE_DONE) Fail("cannot write");
  };
  try {
    step(begin_);
    if (batch.deleteAll) step(eraseAll_);
    for (const auto& [key, value] : batch.entries) {
      if (!value) {
        sqlite3_bind_text64(erase_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        step(erase_);
        continue;
      }
      sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      if (const auto* i = std::get_if<std::int32_t>(&*value)) {
        sqlite3_bind_text(upsert_, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 3, *i);
      } else if (const auto* f = std::get_if<float>(&*value)) {
        sqlite3_bind_text(upsert_, 2, "float", -1, SQLITE_STATIC);
        sqlite3_bind_double(upsert_, 3, *f);  // NaN becomes NULL, read back as NaN
      } else {
        const auto& s = std::get<std::string>(*value);
        sqlite3_bind_text(upsert_, 2, "string", -1, SQLITE_STATIC);
        sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
      step(upsert_);
    }
    step(commit_);
  } catch (...) {
    if (!sqlite3_get_autocommit(db_)) {
      sqlite3_step(rollback_);
      sqlite3_reset(rollback_);
    }
    throw;
  }
}
