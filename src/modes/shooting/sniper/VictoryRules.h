#pragma once

#include "src/modes/shooting/sniper/PrefabName.h"

namespace Longsight {

// What follows a Sniper win.
class VictoryRules {
 public:
  static constexpr float kVictoryWaitSeconds = 5.5f;  // from the winning kill to the panel
  static constexpr int kKeyBoardFrom = 3;             // board keys that open the key-chest board

  // The panel by the remote "GameOverPanelSniper2": 0 the mission-complete panel, 1 and 2 the
  // victory panel, and the victory panel for any other value too, so a win always gets a panel.
  static PrefabName VictoryPanel(int gameOverPanelSniper2);
  static bool OpensKeyBoard(int unlockedKeys) { return unlockedKeys >= kKeyBoardFrom; }
};

}  // namespace Longsight
