#pragma once

#include <memory>

#include "src/shell/ports/ModeLauncherPort.h"

// The run's mode launcher (core::ProcessSingleton<ModeLauncher>::Get()): the null launcher
// until the arena installs its own with Set (nullptr puts the null one back).
class ModeLauncher {
 public:
  ModeLauncher();
  static ModeLauncherPort& Current();
  static void Set(std::shared_ptr<ModeLauncherPort> port);

 private:
  std::shared_ptr<ModeLauncherPort> port_;
};
