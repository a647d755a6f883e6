#pragma once

#include <functional>
#include <memory>
#include <string>

class DBFighterEvolve;
class ProductData;

// The two rules that raise an owned creature: level-up (one level for its coin price) and evolve
// (one tier up, then one free level, for coins: the amount the next tier's evolve price lists
// under evolution material; the game data lists the same amount under coins, which the evolve
// screen shows). Each pays and writes
// the owned-creature row and the fighter row in one transaction and reports success or a
// shortfall to the caller; the rules do not check the level cap or the top tier (the screens offer
// each action only when it is allowed). The caller opens the shortfall prompt on false.
class LevelUpEvolve {
 public:
  using Callback = std::function<void(bool)>;

  static constexpr int kShortfallPanel = 107;  // the shop's prompt for a missing amount

  // What a screen offers for a creature: a level-up below the cap of its tier, an evolve at the
  // cap below its top tier, else nothing (its maximum).
  enum class Offer { LevelUp, Evolve, Max };
  static Offer OfferFor(const ProductData& productData);
  // The coin price the offer costs (0 for the maximum).
  static int OfferPrice(const ProductData& productData);

  static LevelUpEvolve& getInstance();

  static void LevelUp(ProductData& productData, const Callback& LevelUpSuccess);
  static void Evolve(ProductData& productData, const Callback& EvolveSuccess);
  // The tier raise with the given next-tier row, without payment.
  static void Evolve(const DBFighterEvolve& nextFighterEvolveInfo, ProductData& productData);
  // One level without payment and without an event.
  static void evolveUpdate(ProductData& productData);

  // The charge of an evolve into a tier whose evolve_price is `evolvePrice`: coins of the amount of
  // its evolution material entry (resource 4), the last one winning; "" when there is none.
  static std::string EvolveCharge(const std::string& evolvePrice);
};
