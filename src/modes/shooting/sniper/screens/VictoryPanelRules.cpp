/*
 * Works out the victory panels' numbers and yes/no choices from the arguments alone, keeping no
 * state between calls.
 */
#include "src/modes/shooting/sniper/screens/VictoryPanelRules.h"

#include <algorithm>

#include "src/shop/vip/VipProgress.h"

namespace Longsight {

int VictoryPanelRules::CheckMultiplier(int victoryPanelCount) {
  return victoryPanelCount % 2 != 0 ? 2 : 3;
}

int VictoryPanelRules::RewardAmount(int levelReward, double sniperBonusPercent) {
  return levelReward + VipProgress::ExtraCoins(static_cast<float>(sniperBonusPercent), levelReward);
}

bool VictoryPanelRules::OpensSpinWheel(bool spinAvailable, int missionNumber) {
  return spinAvailable && missionNumber > 1;
}

bool VictoryPanelRules::OpensChestReward(int chestPanel, int missionNumber) {
  // The zero test has to come first, since a remainder by zero is undefined; with 5, missions 5
  // and 10 qualify.
  return chestPanel != 0 && missionNumber % chestPanel == 0;
}

int VictoryPanelRules::PaidMultiplier(bool adCompleted, int offered) {
  return adCompleted ? std::max(offered, 1) : 1;
}

}  // namespace Longsight
