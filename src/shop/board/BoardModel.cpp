/*
 * Holds one round of the chest board. InitializeAgain shuffles the table's rewards and resets the
 * round, then OpenChest hands them out in opening order, not by chest position.
 */
#include "src/shop/board/BoardModel.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "src/shop/board/PgBoardSO.h"

const BoardModel::Table& BoardModel::puzzleGameItemsArray() {
  return PgBoardSO::Table();
}

int BoardModel::BestReward() {
  int best = 0;
  for (const auto& row : puzzleGameItemsArray()) best = std::max(best, row[1]);
  return best;
}

engine::Vector2 BoardModel::ChestPosition(int position, float h) {
  // Three columns centred on the middle chest: with h 100, position 0 is at (-120, 115) and
  // position 5 at (120, 0).
  return {(h + 20) * static_cast<float>(position % 3 - 1),
          (h + 15) * static_cast<float>(1 - position / 3)};
}

void BoardModel::InitializeAgain(engine::Random& random, int rewardedProductId) {
  for (int row = 0; row < kChests; ++row) deal_[row] = puzzleGameItemsArray()[row][1];
  for (int i = 0; i < kChests; ++i) {
    const int a = random.Range(0, kChests);
    const int b = random.Range(0, kChests);
    std::swap(deal_[a], deal_[b]);
  }
  // Zero means closed; an opened chest stores its ordinal, which starts at 1.
  openedAt_.fill(0);
  itemCollectedCount_ = 0;
  maxRewardInCount_ = random.Range(7, 10);
  rewardedProductId_ = rewardedProductId;
}

bool BoardModel::IsOpened(int position) const {
  return position >= 0 && position < kChests && openedAt_[position] != 0;
}

std::optional<BoardModel::Opening> BoardModel::OpenChest(int position) {
  if (position < 0 || position >= kChests || IsOpened(position) || Finished()) return std::nullopt;
  Opening opening;
  opening.ordinal = ++itemCollectedCount_;
  openedAt_[position] = opening.ordinal;
  // The product replaces the coins of that opening. Otherwise the third opening pays deal_[2],
  // whichever chest was picked.
  if (opening.ordinal == maxRewardInCount_ && rewardedProductId_ != 0)
    opening.productId = rewardedProductId_;
  else
    opening.coins = deal_[opening.ordinal - 1];
  return opening;
}
