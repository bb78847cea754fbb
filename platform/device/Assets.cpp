#include "platform/device/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifndef CITYDRIVE_ASSETS_FROM_BINARY
#define CITYDRIVE_ASSETS_FROM_BINARY "../share/citydrive/assets"
#endif

namespace {
std::string& overrideDir() {
  static std::string d;
  return d;
}
}  // namespace

std::string Assets::Directory() {
  namespace fs = std::filesystem;
  if (!overrideDir().empty()) return overrideDir();
  if (const char* env = std::getenv("CITYDRIVE_ASSETS"); env && *env) {
    std::error_code ec;
    if (!fs::is_directory(env, ec)) throw AssetError(std::string("CITYDRIVE_ASSETS=") + env + ": not a folder");
    return env;
  }
  // Found from the program's own place, so an installed tree works wherever it is moved: the
  // installed data folder first, then the copy a build tree keeps beside its programs.
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) throw AssetError("assets folder not found: cannot tell where the program is (/proc/self/exe: " +
                           ec.message() + "); set CITYDRIVE_ASSETS to the assets folder");
  std::string looked;
  for (const char* rel : {CITYDRIVE_ASSETS_FROM_BINARY, "assets"}) {
    const fs::path candidate = (program.parent_path() / rel).lexically_normal();
    if (fs::is_directory(candidate, ec)) return candidate.string();
    looked += (looked.empty() ? "" : ", ") + candidate.string();
  }
  throw AssetError("assets folder not found: looked in " + looked + "; set CITYDRIVE_ASSETS to the assets folder");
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
