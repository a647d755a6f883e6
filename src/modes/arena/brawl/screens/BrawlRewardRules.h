#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.h"

namespace Tidebrawl {

// The numbers of the Brawl result screen and its map-progress strip: the coin reward of a round,
// the offer values it shows, the second payment, the ranking rows' looks and the strip's map
// thumbnails. Pure rules, no objects.
class BrawlRewardRules {
 public:
  static constexpr int kMinimumBase = 5;

  // The player's score, or 5 when it is 0 or less.
  static int BaseCoin(int score);
  // The VIP bonus for a reward: 0 for a 0 % bonus, else max(round(percent x amount / 100), 1).
  static int VipBonus(int amount, double percent);
  // `coin`: the base plus its VIP bonus.
  static int RoundReward(int score, double vipPercent);
  // Constants.CoinLevelMultiplier: score x (mapIndex + 1).
  static int CoinLevelMultiplier(int score, int mapIndex);
  // The value shown under the meter (layout A) and the "+" value of layout B. Display only.
  static int OfferValue(int coin, int mapIndex);
  static int OfferValueB(int coin, int mapIndex);
  // The multiplier of the second payment: a completed doubled-reward ad pays 2 x coin, a completed
  // meter ad its band (2, 3 or 5) x coin, and an ad that did not complete still pays 1 x coin.
  static int SecondPaymentMultiplier(bool adCompleted, int meterMultiplier);

  // A ranking row (n = rank + 1, 1 to 7): its label, colour and background width.
  struct RowLook {
    std::string label;
    engine::Color colour;
    float width = 350;
  };
  static RowLook RowLookFor(int n);

  // The strip's thumbnails: (current map number, next map number).
  static std::pair<int, int> ThumbnailNumbers(int mapIndex);
};

}  // namespace Tidebrawl
