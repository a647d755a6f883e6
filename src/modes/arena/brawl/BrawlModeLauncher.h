#pragma once

#include "src/shell/ports/ModeLauncherPort.h"

namespace Tidebrawl {

// The home's launcher with the Brawl round of the arena in the home scene; mode scenes load as the
// shell's launcher loads them.
class BrawlModeLauncher final : public NullModeLauncherPort {
 public:
  void SetGameType(int gameType) override;
  void LoadMap(int mapIndex) override;
  void ActivateUnderwater() override;
  int TotalGameCount() const override;
  engine::GameObject* ProductHolder() const override;
};

}  // namespace Tidebrawl
