#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}

// The pieces of the prize wheel, each with a label, an amount and a weight, and the weighted pick
// of one. A piece labelled "Car" holds a creature: its amount is the creature's id.
class PrizeWheel {
 public:
  struct Piece {
    std::string label;
    int amount = 0;
    int weight = 1;
  };
  static constexpr const char* kCreatureLabel = "Car";

  // The wheel of the home's spin panel.
  static const std::vector<Piece>& HomeWheel();

  // The index of the piece the wheel stops on; weights below 1 never win.
  static int Pick(const std::vector<Piece>& pieces, engine::Random& random);
};
