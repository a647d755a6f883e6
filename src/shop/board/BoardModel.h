#pragma once

#include <array>
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class Random;
}

// The deal of the key-chest board: nine chests, each paying the next row of a shuffled coin column
// in the order the chests are opened (whatever chest the player picks), and the creature on the
// opening whose ordinal was drawn (7, 8 or 9) while an unowned creature is left.
class BoardModel {
 public:
  static constexpr int kChests = 9;
  static constexpr int kBestReward = 180;  // lblReward
  using Table = std::array<std::array<int, 3>, kChests>;

  // The board table puzzleGameItemsArray (the "pgBoard" asset); column 1 holds the coins.
  static const Table& puzzleGameItemsArray();
  // The largest coin amount of the table: the board's best coin reward.
  static int BestReward();
  // Local position of chest p on a board of chests h units wide.
  static engine::Vector2 ChestPosition(int position, float h);

  struct Opening {
    int ordinal = 0;  // 1 for the first chest opened
    int coins = 0;    // 0 when the chest holds the creature
    int productId = 0;
  };

  // A fresh deal: the coin column shuffled by nine swaps of two uniform indices, the creature's
  // ordinal drawn from 7..9. rewardedProductId 0: no creature on this board.
  void InitializeAgain(engine::Random& random, int rewardedProductId);
  // Opens a chest: what it pays. Nothing for an opened chest or a position off the board.
  std::optional<Opening> OpenChest(int position);

  bool IsOpened(int position) const;
  int itemCollectedCount() const { return itemCollectedCount_; }
  int maxRewardInCount() const { return maxRewardInCount_; }
  int rewardedProductId() const { return rewardedProductId_; }
  bool Finished() const { return itemCollectedCount_ >= kChests; }
  // The coins of the deal, in paying order.
  const std::array<int, kChests>& deal() const { return deal_; }

 private:
  std::array<int, kChests> deal_{};
  std::array<int, kChests> openedAt_{};  // ordinal per chest, 0 when closed
  int itemCollectedCount_ = 0;
  int maxRewardInCount_ = kChests;
  int rewardedProductId_ = 0;
};
