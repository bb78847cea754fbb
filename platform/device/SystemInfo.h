#pragma once
#include <string>

// What the device reports about itself; settable for tests.
struct SystemInfo {
  static inline std::string deviceUniqueIdentifier = "citydrive-headless-0001";
  static inline std::string deviceModel = "citydrive headless";
  static inline int systemMemorySize = 4096;  // megabytes
  static inline std::string operatingSystem = "Linux (headless)";
};
