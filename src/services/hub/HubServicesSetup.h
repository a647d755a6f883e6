#pragma once

namespace Tovrik {

// Joins the home hub to the service layer for the current run; call it once per run after
// ServiceRegistry::Install and HubSetup::Register:
// - the start-up overlay's completion event raises the hub's HubServices::loadingComplete (the
//   first-session jump to the Sniper scene), and its quest step runs the hub's LoadQuest;
// - the hub's analytics events, the banner, the small cross-promotion video of the home and its
//   removal when a Brawl round starts, and the screen kept awake during a round;
// - the once-per-install progression keys of the hub and the creature model ("first_sniper_open",
//   "daily_task_open", "BuyProduct_1..3") through the events vault of UserStats;
// - the coin shop's fill of panel 106, a logged no-op while the shop has no coin shop.
class HubServicesSetup {
 public:
  static void Register();
};

}  // namespace Tovrik
