#pragma once
#include <string>

// What the device reports about itself, read from this machine at start; tests set the fields.
struct SystemInfo {
  // A stable id of this machine for this program: derived from the system's machine id, so the
  // machine id itself never leaves the machine.
  static std::string ReadDeviceUniqueIdentifier();
  // The hardware's product name, "Linux PC" when the machine does not tell.
  static std::string ReadDeviceModel();
  // Megabytes of physical memory.
  static int ReadSystemMemorySize();
  // The system's name and kernel release, with the distribution's name when it has one.
  static std::string ReadOperatingSystem();

  static inline std::string deviceUniqueIdentifier = ReadDeviceUniqueIdentifier();
  static inline std::string deviceModel = ReadDeviceModel();
  static inline int systemMemorySize = ReadSystemMemorySize();
  static inline std::string operatingSystem = ReadOperatingSystem();
};
