#pragma once

#include <string>

#include "src/village/market/PlayerState.h"

namespace Fernhaven::Scripts::PanelMarket {

// The market's rules over one creature: its state, the selected creature and the count of market
// videos watched for it (kept in the preference store, never reset).
class PlayerHelper {
 public:
  static constexpr int DefaultProductId = 2808;
  // Completed videos that give a creature.
  static constexpr int kAdsForProduct = 3;

  // Owned; else unlocked once the total mini-game level reaches the creature's catalogue level.
  static PlayerState GetPlayerState(int id);
  static PlayerState StateOf(bool owned, int totalUserLevel, int level);

  static int GetSelectedPlayerId();
  static void SetSelectedPlayerId(int id);

  static std::string AdCountKey(int id);  // "AdCount_" + id
  static int GetPlayerAdCount(int id);
  static void UpdateAdCountPlayerAdCount(int id);
};

}  // namespace Fernhaven::Scripts::PanelMarket
