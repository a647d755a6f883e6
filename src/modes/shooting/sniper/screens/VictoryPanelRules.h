#pragma once

namespace Longsight {

// The rules of the Sniper victory panels, free of the panels: the offered multiplier, the reward
// with the VIP bonus, the spin wheel and chest reward that open over the panel, and how long the
// panel stays after the player's choice.
class VictoryPanelRules {
 public:
  static constexpr const char* kVictoryPanelCountKey = "VictoryPanelCount";
  static constexpr int kStarsPerOpening = 2;
  static constexpr float kNextButtonSeconds = 2.0f;  // Next shows this long after opening
  static constexpr float kRateAndTrackingSeconds = 0.2f;
  static constexpr float kHandOverSeconds = 2.5f;  // after a paid choice
  static constexpr float kHandOverAfterNoAdSeconds = 2.0f;
  static constexpr float kLevelCompleteLeaveSeconds = 3.0f;
  static constexpr float kLevelCompleteNoAdLeaveSeconds = 2.0f;

  // The claim's multiplier for this opening of the panel: x2 on an odd count, x3 on an even one
  // (the first victory after installation offers x2).
  static int CheckMultiplier(int victoryPanelCount);
  // The level's coins plus the VIP bonus: at least one more coin with any bonus, none without.
  static int RewardAmount(int levelReward, double sniperBonusPercent);
  // The hourly spin wheel opens over the panel when a spin is free, never on the first mission.
  static bool OpensSpinWheel(bool spinAvailable, int missionNumber);
  // The chest reward opens on every "ChestPanel"-th mission; never with 0.
  static bool OpensChestReward(int chestPanel, int missionNumber);
  // The multiplier a claim pays with: the offered one after a completed ad, else 1 (a meter that
  // read no band still pays the plain reward, never 0).
  static int PaidMultiplier(bool adCompleted, int offered);
  static float HandOverSeconds(bool adCompleted) {
    return adCompleted ? kHandOverSeconds : kHandOverAfterNoAdSeconds;
  }
};

}  // namespace Longsight
