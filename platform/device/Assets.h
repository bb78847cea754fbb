#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

// A broken or missing asset; the message names the file and the fault.
class AssetError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Data files under the assets folder: CITYDRIVE_ASSETS, else found from the program's own place.
class Assets {
public:
  static std::string Directory();
  static void SetDirectory(std::string dir);
  // A text asset's bytes, unchanged (no newline conversion).
  static std::string LoadText(const std::string& name);
  static nlohmann::json LoadJson(const std::string& name);
};
