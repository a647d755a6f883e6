#pragma once

// The creatures that only the Brawl creature-unlock reward gives: entries of a creature id, a ","
// and a step count, joined by ";". Readers take the id before each ",".
struct ProductForRewad {
  static constexpr const char* productList = "2375,10;2317,10;2864,10";
};
