#pragma once

#include <cstdint>
#include <string>

namespace village {

// The amounts the map hub's idle reward holds: the last completed battle's rates per second over
// the time since the last claim, at least 0 and at most three hours.
struct IdleRewardAmounts {
  int coinsValue = 0;
  int foodsValue = 0;
  int xpValue = 0;
};

class IdleReward {
 public:
  static constexpr std::int64_t kMaxSeconds = 10800;

  // Seconds that count: now - lastClaim, kept within [0, kMaxSeconds] (a clock set back gives 0).
  static std::int64_t ElapsedSeconds(std::int64_t now, std::int64_t lastClaim);
  // The amounts for the rate list `autoRewardValue` (2 food, -1 experience, 3 bucks ignored, any
  // other id coins; the last entry of a kind counts).
  static IdleRewardAmounts Amounts(const std::string& autoRewardValue, std::int64_t elapsed);
  // The battle whose rates apply: the last completed one, or battle 1 before the second.
  static int RateBattleId(int lastCompleteBattleNumber);
};

}  // namespace village
