#pragma once

#include <array>

class ProductData;

// What an evolve of a creature leads to, as the evolve screen shows it: the level before and after
// (the free level of the new tier), the level caps of both tiers, the four shown stats (power,
// health, attack, defence) before and after (+ the new tier's evolve gain + one level's gain of
// it), the age stages of both forms and the coin price, the one the evolve rule charges.
struct EvolvePreview {
  static constexpr int kStats = 4;  // power, health, attack, defence

  int currentLevel = 0, nextLevel = 0;
  int currentCap = 0, nextCap = 0;
  std::array<int, kStats> currentStats{}, nextStats{};
  int currentAge = 1, nextAge = 1;
  int price = 0;
  // False when the next tier has no growth row or no price: the rule refuses such an evolve.
  bool evolvable = false;

  static EvolvePreview For(const ProductData& productData);
  // The age stage (1, 4, 7) a creature has at a level.
  static int AgeAt(int level);
};
