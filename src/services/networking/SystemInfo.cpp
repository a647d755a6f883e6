/*
 * Fills the device facts once, from uname, when the object is built, and shares that object
 * through ProcessSingleton.
 */
#include "src/services/networking/SystemInfo.h"

#include <sys/utsname.h>

#include "src/core/ProcessSingleton.h"

namespace Tovrik {

SystemInfo::SystemInfo() : deviceModel("Desktop") {
  utsname name{};
  if (uname(&name) == 0) {
    operatingSystem = std::string(name.sysname) + " " + name.release;
    processorType = name.machine;
  } else {
    // A failed uname leaves "0" in both fields rather than empty texts.
    operatingSystem = "0";
    processorType = "0";
  }
}

SystemInfo& SystemInfo::Current() {
  return core::ProcessSingleton<SystemInfo>::Get();
}

}  // namespace Tovrik
