/*
 * Turns the time since the last claim into amounts of coins, food and experience: the seconds are
 * limited first, then multiplied by the rates parsed from a battle's reward list.
 */
#include "src/village/map/IdleReward.h"

#include <algorithm>
#include <limits>

#include "src/data/resources/RPGRewardData.h"

namespace village {

std::int64_t IdleReward::ElapsedSeconds(std::int64_t now, std::int64_t lastClaim) {
  return std::clamp<std::int64_t>(now - lastClaim, 0, kMaxSeconds);
}

namespace {
// The product is formed in 64 bits and then held within int: 10800 seconds at a rate of 200000
// make 2160000000, returned as 2147483647.
int Times(std::int64_t elapsed, int rate) {
  const std::int64_t amount = elapsed * rate;
  return static_cast<int>(std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
}  // namespace

IdleRewardAmounts IdleReward::Amounts(const std::string& autoRewardValue, std::int64_t elapsed) {
  const RPGRewardData rates = RPGRewardData::Create(autoRewardValue);
  IdleRewardAmounts out;
  out.coinsValue = Times(elapsed, rates.coinsValue);
  out.foodsValue = Times(elapsed, rates.foodsValue);
  out.xpValue = Times(elapsed, rates.xpValue);
  return out;
}

int IdleReward::RateBattleId(int lastCompleteBattleNumber) {
  return lastCompleteBattleNumber < 2 ? 1 : lastCompleteBattleNumber;
}

}  // namespace village
