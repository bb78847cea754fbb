#include "platform/device/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace {

// The first line of a small system file, without its line end; empty when it cannot be read.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
  return line.size() > 256 ? line.substr(0, 256) : line;
}

std::uint64_t Fnv1a(const std::string& text, std::uint64_t seed) {
  std::uint64_t h = seed;
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace

std::string SystemInfo::ReadDeviceUniqueIdentifier() {
  std::string machine = FirstLine("/etc/machine-id");
  if (machine.empty()) machine = FirstLine("/var/lib/dbus/machine-id");
  if (machine.empty()) machine = "unknown";
  const std::string salted = "citydrive device id:" + machine;
  char id[33];
  std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(Fnv1a(salted, 0xcbf29ce484222325ull)),
                static_cast<unsigned long long>(Fnv1a(salted, 0x84222325cbf29ce4ull)));
  return id;
}

std::string SystemInfo::ReadDeviceModel() {
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  return product.empty() ? "Linux PC" : product;
}

int SystemInfo::ReadSystemMemorySize() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string SystemInfo::ReadOperatingSystem() {
  utsname names{};
  std::string os = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
  std::ifstream release("/etc/os-release");
  for (std::string line; std::getline(release, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string name = line.substr(12);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (!name.empty()) os += " (" + name + ")";
    break;
  }
  return os;
}
