#include "platform/device/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

std::string Assets::ReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
  const auto fail = [&path](const std::string& why) { return UnreadableFile(path.string(), why); };
  // Non-blocking, so that a pipe is refused rather than waited on.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == EACCES || errno == EPERM) throw fail("permission denied");
    if (errno == ENOENT) throw fail("no such file");
    throw fail(std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat st {};
  if (fstat(fd, &st) != 0) throw fail(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) throw fail("it is a directory");
  if (!S_ISREG(st.st_mode)) throw fail("it is not a regular file");
  const auto tooLarge = [&] {
    return fail("larger than " +
                (limit % (1u << 20) == 0 ? std::to_string(limit >> 20) + " MiB" : std::to_string(limit) + " bytes"));
  };
  if (static_cast<std::uintmax_t>(st.st_size) > limit) throw tooLarge();

  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);  // room to see the end in one read
  std::size_t have = 0;
  // Read to the end, which may lie past the size seen above if the file grows meanwhile.
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() > limit) throw tooLarge();
      bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));
    }
    const ssize_t n = read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw fail(std::strerror(errno));
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  if (have > limit) throw tooLarge();
  bytes.resize(have);
  return bytes;
}

std::string Assets::LoadText(const std::string& name) {
  // Asset names are relative and stay inside the assets folder.
  const std::filesystem::path rel(name);
  if (name.empty() || rel.is_absolute())
    throw AssetError("asset '" + name + "': not a relative asset name");
  for (const auto& part : rel)
    if (part == "..") throw AssetError("asset '" + name + "': leaves the assets folder");
  return ReadFile(std::filesystem::path(Directory()) / rel);
}

nlohmann::json Assets::LoadJson(const std::string& name) {
  const std::string text = LoadText(name);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw AssetError(std::filesystem::path(Directory()).append(name).string() + ": " + e.what());
  }
}
