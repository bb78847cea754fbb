#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

// $XDG_DATA_HOME/citydrive/prefs.db, or $HOME/.local/share/citydrive/prefs.db when XDG_DATA_HOME is
// unset, empty or relative. Throws PrefsError when neither gives an absolute directory.
std::filesystem::path DefaultPrefsPath();

// One SQLite file, table prefs(key, type, value), WAL journal, one transaction per batch.
// The connection holds an exclusive lock, so a second process cannot share the file.
class SqlitePrefsStore : public PrefsStore {
public:
  // Creates missing parent directories and the file. A file that is not a sound preferences
  // database of ours (damaged, refused by SQLite, or holding any schema object the game does not
  // make) is renamed aside untouched with its companions (see CorruptName), logged, and replaced
  // by an empty one. Throws PrefsError when the location cannot be created, opened or written
  // (no rights, locked by another program, out of memory or room, a failing device).
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& path);

  // "<path>.corrupt-<n>" for the n-th file moved aside.
  static std::filesystem::path CorruptName(const std::filesystem::path& path, int n);

  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  PrefsMap LoadAll() override;
  void Write(const PrefsBatch& batch) override;
  std::string Path() const override { return path_.string(); }

private:
  explicit SqlitePrefsStore(std::filesystem::path path);
  void Connect();       // throws CorruptFile or PrefsError
  PrefsMap ReadRows();  // throws CorruptFile on a row of the wrong type
  void ExpectNotChangedOnDisk() const;
  [[noreturn]] void Fail(std::string_view what) const;

  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
  unsigned long long device_ = 0;
  unsigned long long inode_ = 0;
};
