#pragma once

#include "engine/core/Behaviour.h"

namespace Quakestride {

// The transform runner's level reward and the runner coins "LifeTimeScore" it shares with the
// stomping runner. One per scene: a level's reward starts at 0 with every load.
//
// A won level is settled once, in one write: the reward goes into the wallet and its running
// total, the level is counted and the next one stored. A restart after that write plays the next
// level; a restart before it replays this one, unpaid. What the completion panel offers after
// that (the ad's multiplier) only adds the difference, once.
class QXStorageManager : public engine::Behaviour {
 public:
  static constexpr const char* kWalletKey = "LifeTimeScore";
  static constexpr const char* kTotalKey = "TotalCoinsCount";

  static QXStorageManager* Instance();
  static int GetTotalCoin();
  static void SaveTotalCoin(int amount);

  int TotalCoinsCount = 0;
  int RewardValue = 0;
  int TotalScore = 0;

  void Awake() override;
  void OnDestroy() override;

  // A gem: one more coin for the level's reward (nothing once the level is settled).
  void IncreasePoints(int count);
  // The boss's fall multiplies the reward, once a level.
  void MultiplyReward(int factor);
  // Pays the reward, counts the level and stores the next one (`levelCount` templates), in one
  // write. The first call of the level settles it; later ones return false. False also when the
  // write failed (then nothing is paid and the level stays).
  bool SettleLevel(int levelCount);
  bool settled() const { return settled_; }
  // The shown level and level index as they were before the level was settled.
  int shownBefore() const { return shownBefore_; }
  int levelBefore() const { return levelBefore_; }
  // The watched ad's multiplier: the wallet gets the reward times `multiplier` in all, so the
  // difference is added (once; nothing before the level is settled). Returns what was added.
  int CreditMultiplier(int multiplier);
  // The level index an ad offer's flow stores (it wraps to 2, not 0), written at once.
  void StoreLevelIndex(int index);
  int GetTotalScore();

 private:
  bool multiplied_ = false;
  bool settled_ = false;
  bool extraPaid_ = false;
  int shownBefore_ = 0;
  int levelBefore_ = 0;
};

}  // namespace Quakestride
