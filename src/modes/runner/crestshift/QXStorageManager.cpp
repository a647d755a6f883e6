/*
 * Collects the coins earned in a level and pays them into the stored wallet when the level is won.
 * IncreasePoints and MultiplyReward change the pending reward until SettleLevel saves it along
 * with the level counters. CreditMultiplier can then add an ad's extra once, so it must come after
 * a successful settlement.
 */
#include "src/modes/runner/crestshift/QXStorageManager.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/modes/runner/crestshift/QXProgression.h"

namespace Quakestride {

using engine::PlayerPrefs;

QXStorageManager* QXStorageManager::Instance() {
  return core::SceneInstance<QXStorageManager>::Get();
}

int QXStorageManager::GetTotalCoin() {
  return PlayerPrefs::GetInt(kWalletKey, 0);
}

void QXStorageManager::SaveTotalCoin(int amount) {
  PlayerPrefs::SetInt(kWalletKey, amount);
}

void QXStorageManager::Awake() {
  if (!core::SceneInstance<QXStorageManager>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void QXStorageManager::OnDestroy() {
  core::SceneInstance<QXStorageManager>::Clear(*this);
}

// Once settled the reward is frozen, since CreditMultiplier computes its extra from the amount
// already paid.
void QXStorageManager::IncreasePoints(int count) {
  if (settled_) return;
  RewardValue += count;
}

void QXStorageManager::MultiplyReward(int factor) {
  if (multiplied_ || settled_) return;
  multiplied_ = true;
  RewardValue *= factor;
}

// False means either already settled or not saved. The flag is set only after the commit, so a
// failed save can be tried again.
bool QXStorageManager::SettleLevel(int levelCount) {
  if (settled_) return false;
  const int level = PlayerPrefs::GetInt(QXProgression::kLevelKey, 0);
  const int shown = PlayerPrefs::GetInt(QXProgression::kShownKey, 0);
  const int reward = RewardValue;
  try {
    db::Transaction tx(DatabaseManager::Player());
    const int wallet = GetTotalCoin() + reward;
    SaveTotalCoin(wallet);
    PlayerPrefs::SetInt(kTotalKey, TotalCoinsCount + wallet);
    PlayerPrefs::SetInt(QXProgression::kDoneKey,
                        PlayerPrefs::GetInt(QXProgression::kDoneKey, 0) + 1);
    PlayerPrefs::SetInt(QXProgression::kShownKey, shown + 1);
    // This stores the index for the plain flow, which wraps to 0; StoreLevelIndex can overwrite it
    // afterwards.
    PlayerPrefs::SetInt(QXProgression::kLevelKey,
                        QXProgression::NextLevel(level, levelCount, QXFlow::Interstitial));
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[crestshift] the level's reward of {} could not be saved: {}", reward, e.what());
    return false;
  }
  settled_ = true;
  // The values from before the counters moved are kept, as NextScene expects the shown level
  // before the win was counted.
  levelBefore_ = level;
  shownBefore_ = shown;
  spdlog::info("[crestshift] level reward {} paid; wallet {}", reward, GetTotalCoin());
  return true;
}

int QXStorageManager::CreditMultiplier(int multiplier) {
  if (!settled_ || extraPaid_ || multiplier <= 1) return 0;
  // The single reward is already in the wallet, so a reward of 30 with multiplier 3 adds 60, for
  // 90 in all.
  const int extra = RewardValue * (multiplier - 1);
  try {
    db::Transaction tx(DatabaseManager::Player());
    const int wallet = GetTotalCoin() + extra;
    SaveTotalCoin(wallet);
    PlayerPrefs::SetInt(kTotalKey, TotalCoinsCount + wallet);
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[crestshift] the ad's extra {} could not be saved: {}", extra, e.what());
    return 0;
  }
  // Set only after the commit, so an extra that failed to save, reported as 0, can be claimed
  // again.
  extraPaid_ = true;
  return extra;
}

void QXStorageManager::StoreLevelIndex(int index) {
  PlayerPrefs::SetInt(QXProgression::kLevelKey, index);
}

int QXStorageManager::GetTotalScore() {
  TotalScore = GetTotalCoin();
  return TotalScore;
}

}  // namespace Quakestride
