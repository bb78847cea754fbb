#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// A broken or missing asset; the message names the file and the fault.
class AssetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A file that could not be read at all; reason() is the why alone ("no such file").
class UnreadableFile : public AssetError {
public:
  UnreadableFile(const std::string& path, std::string reason)
      : AssetError(path + ": cannot be read: " + reason), reason_(std::move(reason)) {}
  const std::string& reason() const { return reason_; }

private:
  std::string reason_;
};

// Data files under the assets folder: CITYDRIVE_ASSETS, else found from the program's own place.
class Assets {
public:
  // Larger data files and scripts are refused: none is near it, and a device or a runaway file
  // must not fill the memory.
  static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

  // The bytes of a regular file (a link to one is fine) of at most `limit` bytes. Anything else
  // (missing, unreadable, a directory, a device, a pipe, too large) throws UnreadableFile at
  // once, without reading from it.
  static std::string ReadFile(const std::filesystem::path& path, std::uintmax_t limit = kMaxFileBytes);

  static std::string Directory();
  static void SetDirectory(std::string dir);
  // A text asset's bytes, unchanged (no newline conversion).
  static std::string LoadText(const std::string& name);
  // Any fault of the text (bad syntax, a number beyond a double's range) is an AssetError naming
  // the file.
  static nlohmann::json LoadJson(const std::string& name);
};
