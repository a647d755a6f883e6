#pragma once

#include <string>

namespace Tovrik {

// The device facts the telemetry reports, held by the current run: the operating-system text, the
// device model and the processor type. Read from the system when the run first asks; tests set
// them directly.
struct SystemInfo {
  SystemInfo();
  static SystemInfo& Current();

  std::string operatingSystem;  // e.g. "Linux 6.1.0-13-amd64"
  std::string deviceModel;      // "Desktop" on this platform
  std::string processorType;    // e.g. "x86_64"
};

}  // namespace Tovrik
