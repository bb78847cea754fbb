#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

static_assert(sizeof(int) == sizeof(std::int32_t), "stored ints are 32-bit");

// The game's key-value preferences. Reads come from memory; a set changes memory at once and marks
// the key; Flush (end of every frame) writes all marked keys to the store in one transaction.
// Starts on an empty memory store, so code that never installs one still works.
class PlayerPrefs {
public:
  static bool HasKey(std::string_view key);
  // A missing key, or one stored with another type, yields the default; so does a stored float
  // that is not finite.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the marked changes now.
  static void Save();

  // Writes every marked change in one batch and clears the marks; writes nothing when nothing is
  // marked. A failed write is logged and the marks stay for the next flush. Returns whether
  // nothing is left unwritten.
  static bool Flush();
  static bool HasUnsavedChanges();
  // Why the latest flush could not write; empty once a flush has written everything.
  static const std::string& LastSaveError();

  // Flushes to the current store, then replaces it and loads the new store's contents into memory.
  // A null store means a fresh memory store. Throws what the new store's LoadAll throws.
  static void Use(std::unique_ptr<PrefsStore> store);
  // A fresh, empty memory store; the reference stays valid until the next Use.
  static MemoryPrefsStore& UseMemory();
  // Opens (or creates) the SQLite file at path and uses it. Throws PrefsError when it can't.
  static void OpenFile(const std::filesystem::path& path);
  // Path of the current store; empty for a memory store.
  static std::string StorePath();
};
