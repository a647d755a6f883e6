/*
 * Maps the remote panel number to a prefab; 0 alone selects LevelComplete.
 */
#include "src/modes/shooting/sniper/VictoryRules.h"

namespace Longsight {

PrefabName VictoryRules::VictoryPanel(int gameOverPanelSniper2) {
  return gameOverPanelSniper2 == 0 ? PrefabName::LevelComplete : PrefabName::Victory;
}

}  // namespace Longsight
