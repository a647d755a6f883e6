/*
 * Holds the home wheel's pieces, whose order is also their order round the wheel, and picks one by
 * weight.
 */
#include "src/shop/spin/PrizeWheel.h"

#include "engine/core/Random.h"

const std::vector<PrizeWheel::Piece>& PrizeWheel::HomeWheel() {
  static const std::vector<Piece> pieces = {
      {"Coins", 10, 30}, {"Coins", 20, 25}, {"Coins", 30, 15},         {"Coins", 50, 12},
      {"Coins", 100, 8}, {"Coins", 200, 4}, {kCreatureLabel, 2817, 2}, {"Coins", 40, 14}};
  return pieces;
}

int PrizeWheel::Pick(const std::vector<Piece>& pieces, engine::Random& random) {
  int total = 0;
  for (const auto& piece : pieces) total += piece.weight > 0 ? piece.weight : 0;
  if (total <= 0) return 0;
  // Each weight takes its share of the roll: of 110 in all, a roll of 60 passes 30 and 25, leaving
  // 5, below 15: index 2.
  int roll = random.Range(0, total);
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    if (pieces[i].weight <= 0) continue;
    if (roll < pieces[i].weight) return i;
    roll -= pieces[i].weight;
  }
  return 0;
}
