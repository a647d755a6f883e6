// The campaign's rewards keep their preference marks with their rows: the idle map reward's claim
// time with its grant, and the unlock flags of a win with the battle rows they speak of. Each step
// is stopped at every one of its writes in turn.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/data/campaign/MapData.h"
#include "src/data/db/DatabaseManager.h"
#include "src/village/battle/FightWinLoose.h"
#include "src/village/map/SimAutoReward.h"
#include "tests/shop/rewards/RewardRun.h"

namespace {

using rewardtest::RewardRun;

// Adds readers for values the sweeps compare. Each one fetches the current value when called, so a
// test takes its baseline before the sweep and calls them again in the check.
class RewardFlagsSweep : public RewardRun {
 protected:
  static int Food() { return ResourcesData::sharedManager().AmountOfResources(2); }
  static int Experience() {
    return DatabaseManager::Player().execAndGet("SELECT experience FROM users LIMIT 1").getInt();
  }
  static int Claimed() {
    return DatabaseManager::Player()
        .execAndGet("SELECT COUNT(*) FROM my_battle WHERE is_claim = 1")
        .getInt();
  }
};

TEST_F(RewardFlagsSweep, TheIdleRewardsClaimTimeGoesWithItsGrant) {
  AppDelegate::sharedManager().LoadUserInfo(false);
  // Two hours ago leaves time to be paid for, and differs from Now(), so an untouched stamp cannot
  // be mistaken for a fresh claim.
  engine::PlayerPrefs::SetInt(SimAutoReward::kBattleClaimTimeStamp,
                              static_cast<int>(Now() - 2 * 3600));
  const int coins = Coins(), food = Food(), xp = Experience();
  // Declared outside the sweep because the step fills it and the check, a separate lambda, reads
  // it.
  village::IdleRewardAmounts paid;
  // The first lambda is the step, the second the check that follows it. A failAt of 0 stands for
  // the run in which no write is stopped, so only there is success demanded.
  SweepWrites(
      [&] {
        AppDelegate::sharedManager().LoadUserInfo(false);
        engine::GameObject& holder = engine::GameObject::Create("SimAutoReward");
        auto& reward = holder.AddComponent<SimAutoReward>();
        reward.calculateRewardData();
        // The amounts are taken before the claim and kept only if it reports success, so a refused
        // claim leaves paid as it was.
        const auto waiting = reward.rewardData;
        if (reward.ClaimCallback()) paid = waiting;
      },
      [&](int failAt) {
        // The stamp decides which outcome to expect. Comparing for equality needs the fixture's
        // clock to stand still between the claim and this check.
        const bool claimed =
            engine::PlayerPrefs::GetInt(SimAutoReward::kBattleClaimTimeStamp) == Now();
        if (failAt == 0) {
          ASSERT_TRUE(claimed);
          ASSERT_GT(paid.coinsValue + paid.foodsValue + paid.xpValue, 0);
        }
        // Stamp and balances must move together: a stamp without the grant would lose the reward,
        // and a grant without the stamp would let the same hours be paid again.
        EXPECT_EQ(Coins(), coins + (claimed ? paid.coinsValue : 0));
        EXPECT_EQ(Food(), food + (claimed ? paid.foodsValue : 0));
        EXPECT_EQ(Experience(), xp + (claimed ? paid.xpValue : 0));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SimAutoReward::kAutoRewardClaimCountKey),
                  claimed ? 1 : 0);
      });
}

TEST_F(RewardFlagsSweep, AWinsUnlockFlagsGoWithItsBattleRows) {
  AppDelegate::sharedManager().LoadUserInfo(false);
  const auto current = MapData::GetCurrentMapData(false);
  ASSERT_TRUE(current);
  // The ids are fixed before the sweep, so each attempt claims the same battle.
  const int mapId = current->mapId;
  const int battleId = current->battleId;
  const int coins = Coins(), claimedBefore = Claimed();
  SweepWrites(
      [&] {
        AppDelegate::sharedManager().LoadUserInfo(false);
        engine::GameObject& holder = engine::GameObject::Create("FightWinLoose");
        auto& win = holder.AddComponent<FightWinLoose>();
        win.fightMapData = MapData::Create(mapId, battleId);
        win.resourcesRewardAmount = "1,150";
        win.ClaimReward();
      },
      [&](int failAt) {
        // One more claimed row marks the win as stored. ClaimReward's own result is not used, so
        // the database decides what the coins and both flags must show.
        const bool won = Claimed() == claimedBefore + 1;
        if (failAt == 0) ASSERT_TRUE(won);
        EXPECT_EQ(Coins(), coins + (won ? 150 : 0));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(FightWinLoose::kNewBattleUnlocked), won ? 1 : 0);
        // Only the presence of this key is checked, because a stored index could itself be 0.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(FightWinLoose::kNewUnlockingBattleIndex), won);
      });
}

}  // namespace
