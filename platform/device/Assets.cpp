#include "platform/device/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
std::string& overrideDir() {
  static std::string d;
  return d;
}
}  // namespace

std::string Assets::Directory() {
  if (!overrideDir().empty()) return overrideDir();
  if (const char* env = std::getenv("CITYDRIVE_ASSETS"); env && *env) return env;
#ifdef CITYDRIVE_SOURCE_DIR
  return std::string(CITYDRIVE_SOURCE_DIR) + "/assets";
#else
  return "assets";
#endif
}

void Assets::SetDirectory(std::string dir) { overrideDir() = std::move(dir); }

std::string Assets::LoadText(const std::string& name) {
  // Asset names are relative and stay inside the assets folder.
  const std::filesystem::path rel(name);
  if (name.empty() || rel.is_absolute())
    throw AssetError("asset '" + name + "': not a relative asset name");
  for (const auto& part : rel)
    if (part == "..") throw AssetError("asset '" + name + "': leaves the assets folder");
  const std::filesystem::path path = std::filesystem::path(Directory()) / rel;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path.string() + ": cannot be read");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

nlohmann::json Assets::LoadJson(const std::string& name) {
  const std::string text = LoadText(name);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw AssetError(std::filesystem::path(Directory()).append(name).string() + ": " + e.what());
  }
}
