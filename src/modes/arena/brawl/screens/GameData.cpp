/*
 * Keeps running totals that only grow by one or by the given amount.
 */
#include "src/modes/arena/brawl/screens/GameData.h"

namespace Tidebrawl {

void GameData::SmallFishCount() {
  ++smallFishEatenAmount;
}

void GameData::BotKilledCOunt() {
  ++botKilledCount;
}

// Adds to the total: 5 and then 3 give 8.
void GameData::SetCoinCollectionAmount(int amount) {
  coinCollection += amount;
}

}  // namespace Tidebrawl
