#pragma once

#include <string>

#include "src/shell/minigames/GameName.h"

// The authored asset of one mode tile. The same asset may appear in both rows.
struct MiniGameInfoSO {
  std::string sceneName;  // authored, not read
  GameName gameName = GameName::Sniper;
  std::string spriteGameIcon;
  int gameLevel = 0;  // filled at run time for tiles with hasLevel
  bool hasLevel = true;
};
