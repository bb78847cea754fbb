#include "platform/prefs/PlayerPrefs.h"

#include <cmath>
#include <set>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/prefs/SqlitePrefsStore.h"

namespace {
// Invariant: values == the store's contents with the marked changes applied.
struct State {
  std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
  PrefsMap values;
  std::set<std::string, std::less<>> marked;
  bool deleteAllMarked = false;
  std::string lastError;  // so a lasting fault is logged once, not every frame
};

State& S() {
  static State state;
  return state;
}

void Mark(State& s, std::string_view key) {
  if (s.marked.find(key) == s.marked.end()) s.marked.emplace(key);
}

void Set(std::string_view key, PrefsValue value) {
  State& s = S();
  auto it = s.values.find(key);
  if (it != s.values.end()) {
    if (SamePrefsValue(it->second, value)) return;
    it->second = std::move(value);
  } else {
    s.values.emplace(std::string(key), std::move(value));
  }
  Mark(s, key);
}

template <class T>
const T* Find(std::string_view key) {
  const State& s = S();
  auto it = s.values.find(key);
  return it == s.values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) { return S().values.contains(key); }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  const std::int32_t* v = Find<std::int32_t>(key);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  // A NaN or infinity in the store (SQLite keeps NaN as NULL) is no usable value.
  const float* v = Find<float>(key);
  return v && std::isfinite(*v) ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, std::int32_t{value}); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  State& s = S();
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  Mark(s, key);
}

void PlayerPrefs::DeleteAll() {
  State& s = S();
  if (s.values.empty() && s.marked.empty()) return;  // the store is empty already
  s.values.clear();
  s.marked.clear();  // "delete all" supersedes every earlier change
  s.deleteAllMarked = true;
}

void PlayerPrefs::Save() { Flush(); }

bool PlayerPrefs::Flush() {
  State& s = S();
  if (s.marked.empty() && !s.deleteAllMarked) return true;
  PrefsBatch batch;
  batch.deleteAll = s.deleteAllMarked;
  batch.entries.reserve(s.marked.size());
  for (const std::string& key : s.marked) {
    auto it = s.values.find(key);
    if (it != s.values.end())
      batch.entries.emplace_back(key, it->second);
    else if (!s.deleteAllMarked)
      batch.entries.emplace_back(key, std::nullopt);
  }
  try {
    s.store->Write(batch);
  } catch (const std::exception& e) {
    if (s.lastError != e.what()) {
      s.lastError = e.what();
      Log::Error("PlayerPrefs: could not save, will retry: " + s.lastError);
    }
    return false;
  }
  if (!s.lastError.empty()) {
    Log::Info("PlayerPrefs: saved again after the earlier error");
    s.lastError.clear();
  }
  s.marked.clear();
  s.deleteAllMarked = false;
  return true;
}

bool PlayerPrefs::HasUnsavedChanges() {
  const State& s = S();
  return !s.marked.empty() || s.deleteAllMarked;
}

const std::string& PlayerPrefs::LastSaveError() { return S().lastError; }

void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
  if (!store) store = std::make_unique<MemoryPrefsStore>();
  Flush();  // a failure here is logged; the old store's unsaved changes go with it
  PrefsMap loaded = store->LoadAll();
  State& s = S();
  s.store = std::move(store);
  s.values = std::move(loaded);
  s.marked.clear();
  s.deleteAllMarked = false;
  s.lastError.clear();
}

MemoryPrefsStore& PlayerPrefs::UseMemory() {
  auto store = std::make_unique<MemoryPrefsStore>();
  MemoryPrefsStore& ref = *store;
  Use(std::move(store));
  return ref;
}

void PlayerPrefs::OpenFile(const std::filesystem::path& path) {
  Flush();
  // Close the current store first: it may hold the lock on this very file. Until the new one
  // opens, a memory store keeps what was in memory.
  State& s = S();
  s.store = std::make_unique<MemoryPrefsStore>(s.values);
  s.marked.clear();
  s.deleteAllMarked = false;
  Use(SqlitePrefsStore::Open(path));
}

std::string PlayerPrefs::StorePath() { return S().store->Path(); }
