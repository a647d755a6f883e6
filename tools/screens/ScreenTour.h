#pragma once

#include <string>

#include "tools/screens/ScreenShooter.h"

namespace screens {

// What deepfin-screens shows: the home hub, every registered home panel on its own, each mode's
// scene (the Brawl round played from the hub: its start, a dash, the round and the result), the
// Sniper's panels, and the creature gallery.
class ScreenTour {
 public:
  explicit ScreenTour(ScreenShooter& shooter) : shooter_(shooter) {}

  void Home();
  void Panels();
  void Modes();
  void Brawl();
  void Breach();
  void Runner();
  // The crowd runner: its three levels, gates, a fight, the finish, the victory and the fail panel.
  void Crowd();
  void Swap();
  // The Sniper scene: the briefing, the mission HUD and every panel of the mode.
  void Sniper();
  void Creatures();

 private:
  // The offers after a win: bought, owning a tried creature; the submarine fight failed.
  void SniperOffers(const std::string& scene);
  ScreenShooter& shooter_;
};

}  // namespace screens
