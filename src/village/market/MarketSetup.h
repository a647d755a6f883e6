#pragma once

// Installs the village's shops for the current run: the creature market (opened from the home's
// village buttons), the land shop (panel 8) and the farm shop (panel 9), and the creature model's
// refresh of an open market.
class MarketSetup {
 public:
  static void Register();
};
