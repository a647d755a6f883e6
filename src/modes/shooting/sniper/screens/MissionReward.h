#pragma once

#include <functional>

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Longsight {

// The player's data a won Sniper mission writes: the opening count of the victory panel and its
// free-pass stars, the coins of the win, and the level raised when the player continues.
//
// The coins of a win are credited once per won level: the credit and a mark naming the won level
// ("SnipeRewardPaidLevel", the "LSLevel" value of the win) are one step of the player's data, and a
// win of a level already marked pays nothing more. The mark goes, in one step with the level-up,
// when the player continues. So a stop of the game anywhere between the payment and the level-up,
// after which the same level is played again, never pays that win twice.
class MissionReward {
 public:
  static constexpr const char* kPaidLevelKey = "SnipeRewardPaidLevel";
  // The level whose victory panel was counted (its stars given); it goes with the level-up too.
  static constexpr const char* kCountedLevelKey = "SnipeVictoryCountedLevel";

  enum class Payment { Paid, PaidBefore, NotSaved };

  // A victory panel opened: "VictoryPanelCount" + 1 and two free-pass stars, kept together, once
  // per won level (a panel opened again for the same win, after the game stopped, gives nothing
  // more). Returns the count of this win.
  static int CountVictoryOpening();
  // Credits `coins` for the win of the level stored now, unless that win was paid already.
  static Payment Pay(Tovrik::ModeServices& services, int coins);
  // Whether the win of the level stored now has been paid.
  static bool PaidForCurrentLevel();
  // The player continues after a win: `levelUp` raises the level, and the mark goes with it.
  static bool ContinueAfterWin(const std::function<void()>& levelUp);
};

}  // namespace Longsight
