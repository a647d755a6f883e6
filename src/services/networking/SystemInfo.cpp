#include "src/services/networking/SystemInfo.h"

#include <sys/utsname.h>

#include "engine/core/Process.h"

namespace Tovrik {

SystemInfo::SystemInfo() : deviceModel("Desktop") {
  utsname name{};
  if (uname(&name) == 0) {
    operatingSystem = std::string(name.sysname) + " " + name.release;
    processorType = name.machine;
  } else {
    operatingSystem = "0";
    processorType = "0";
  }
}

SystemInfo& SystemInfo::Current() {
  return engine::Process::Current().Get<SystemInfo>();
}

}  // namespace Tovrik
