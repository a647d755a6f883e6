#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace Quakestride {

// The runner's coin wallet "LifeTimeScore" (its own, beside the game's coins) and the reward of the
// level being played. One per scene: a level's reward starts at 0 with every load.
class StorageManager : public engine::Behaviour {
 public:
  static constexpr const char* kWalletKey = "LifeTimeScore";
  static constexpr const char* kShownLevelKey = "current_scene_text";

  // The scene's manager; null when there is none.
  static StorageManager* Instance();

  static int GetTotalCoin();
  static void SaveTotalCoin(int total);
  // Adds to the wallet and raises the context's onCoinAdded; false when the wallet could not be
  // saved (nothing is added then).
  static bool AddTotalCoin(int amount);

  // Spends `price` from the wallet and runs `grant` in the same write (a purchase): false, and
  // nothing changed, when the wallet holds less or the write fails. Raises onCoinAdded once.
  static bool Spend(int price, const std::function<void()>& grant);

  int RewardValue = 0;

  void Awake() override;
  void OnDestroy() override;

  // A gem of the road: one more coin for the level's reward.
  void IncreasePoints(int count);
  // The reward multiplied at the boss's end (once per level; a second call changes nothing).
  void MultiplyReward(int factor);
  // Pays the level's reward into the wallet and moves the shown level on, in one write: the
  // first call of the level pays, later ones do nothing. Returns what was paid (0 when it was
  // already paid or could not be saved).
  int PayReward();
  bool paid() const { return paid_; }

 private:
  bool multiplied_ = false;
  bool paid_ = false;
};

}  // namespace Quakestride
