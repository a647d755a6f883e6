/*
 * Keeps the runner's wallet in the preference store and the current level's reward in memory until
 * it is paid. Static calls read and change the wallet without needing a manager in the scene,
 * while IncreasePoints, MultiplyReward and PayReward work on the scene's instance. Spend and
 * PayReward group their writes in a transaction on the player database, so the parts of one
 * purchase or payout belong together.
 */
#include "src/modes/runner/fishrun/StorageManager.h"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/db/Transaction.h"
#include "src/modes/runner/fishrun/RunnerContext.h"

namespace Quakestride {

StorageManager* StorageManager::Instance() {
  return core::SceneInstance<StorageManager>::Get();
}

int StorageManager::GetTotalCoin() {
  return engine::PlayerPrefs::GetInt(kWalletKey, 0);
}

void StorageManager::SaveTotalCoin(int total) {
  engine::PlayerPrefs::SetInt(kWalletKey, total);
}

bool StorageManager::AddTotalCoin(int amount) {
  const int before = GetTotalCoin();
  SaveTotalCoin(before + amount);
  // Reading the value back is how a failed save is noticed: with 200 in the wallet and 50 added,
  // anything but 250 counts as a failure and no event is raised.
  if (GetTotalCoin() != before + amount) {
    spdlog::error("[runner] the wallet could not be saved; {} not added", amount);
    return false;
  }
  RunnerContext::Current().onCoinAdded.Invoke();
  return true;
}

bool StorageManager::Spend(int price, const std::function<void()>& grant) {
  const int before = GetTotalCoin();
  // A negative price would raise the balance, so it is refused; a price equal to the balance
  // passes and leaves 0.
  if (price < 0 || before < price) return false;
  try {
    db::Transaction tx(DatabaseManager::Player());
    SaveTotalCoin(before - price);
    // If the grant throws, Commit is not reached and the purchase reports false.
    if (grant) grant();
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[runner] a purchase of {} could not be saved: {}", price, e.what());
    return false;
  }
  if (GetTotalCoin() != before - price) return false;
  RunnerContext::Current().onCoinAdded.Invoke();
  return true;
}

void StorageManager::Awake() {
  if (!core::SceneInstance<StorageManager>::SetFirst(*this))
    engine::GameObject::Destroy(gameObject());
}

void StorageManager::OnDestroy() {
  core::SceneInstance<StorageManager>::Clear(*this);
}

void StorageManager::IncreasePoints(int count) {
  if (paid_) return;
  RewardValue += count;
}

void StorageManager::MultiplyReward(int factor) {
  // Only what was collected so far is multiplied: 12 times 3 gives 36, and a gem worth 1 after
  // that makes 37.
  if (multiplied_ || paid_) return;
  multiplied_ = true;
  RewardValue *= factor;
}

int StorageManager::PayReward() {
  if (paid_) return 0;
  const int reward = RewardValue;
  try {
    db::Transaction tx(DatabaseManager::Player());
    engine::PlayerPrefs::SetInt(kWalletKey, GetTotalCoin() + reward);
    engine::PlayerPrefs::SetInt(kShownLevelKey, engine::PlayerPrefs::GetInt(kShownLevelKey, 0) + 1);
    tx.Commit();
  } catch (const std::exception& e) {
    spdlog::error("[runner] the level's reward of {} could not be saved: {}", reward, e.what());
    return 0;
  }
  // Set only after the commit, so a payout that threw can be tried again by a later call.
  paid_ = true;
  spdlog::info("[runner] level reward {} paid; wallet {}", reward, GetTotalCoin());
  return reward;
}

}  // namespace Quakestride
