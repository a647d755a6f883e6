/*
 * Works out the result screen's numbers from the score, the VIP percentage and the map index.
 */
#include "src/modes/arena/brawl/screens/BrawlRewardRules.h"

#include <algorithm>
#include <cmath>

namespace Tidebrawl {

int BrawlRewardRules::BaseCoin(int score) {
  return score <= 0 ? kMinimumBase : score;
}

int BrawlRewardRules::VipBonus(int amount, double percent) {
  if (percent == 0.0) return 0;
  // Adding 0.5 before the floor rounds halves up: 25 % of 30 is 7.5 and gives 8. 10 % of 4 rounds
  // to 0 and is lifted to 1.
  return std::max(static_cast<int>(std::floor(percent * amount / 100.0 + 0.5)), 1);
}

// The bonus is taken on the raised base: score 0 at 50 % gives 5 + 3 = 8.
int BrawlRewardRules::RoundReward(int score, double vipPercent) {
  const int base = BaseCoin(score);
  return base + VipBonus(base, vipPercent);
}

int BrawlRewardRules::CoinLevelMultiplier(int score, int mapIndex) {
  return score * (mapIndex + 1);
}

// 20 coins on map index 2 give 2 * 60 + 10 = 130.
int BrawlRewardRules::OfferValue(int coin, int mapIndex) {
  return 2 * CoinLevelMultiplier(coin, mapIndex) + 10;
}

int BrawlRewardRules::OfferValueB(int coin, int mapIndex) {
  return 2 * CoinLevelMultiplier(coin, mapIndex);
}

int BrawlRewardRules::SecondPaymentMultiplier(bool adCompleted, int meterMultiplier) {
  if (!adCompleted) return 1;
  return meterMultiplier < 2 ? 2 : meterMultiplier;
}

BrawlRewardRules::RowLook BrawlRewardRules::RowLookFor(int n) {
  using engine::Color;
  switch (n) {
    case 1:
      return {"1st", Color::FromRGBA8(164, 1, 243), 470};
    case 2:
      return {"2nd", Color::FromRGBA8(255, 0, 230), 450};
    case 3:
      return {"3rd", Color::FromRGBA8(78, 77, 253), 380};
    default:
      // The clamp bounds the label only: 9 reads "7th".
      return {std::to_string(std::clamp(n, 4, 7)) + "th", Color::FromRGBA8(66, 61, 125), 350};
  }
}

std::pair<int, int> BrawlRewardRules::ThumbnailNumbers(int mapIndex) {
  const int current = mapIndex < 10 ? mapIndex + 1 : mapIndex;
  // Index 8 gives the pair (9, 10), and index 9 wraps round to (10, 1).
  const int next = (mapIndex == 9 || mapIndex >= 10) ? 1 : mapIndex + 2;
  return {current, next};
}

}  // namespace Tidebrawl
