#pragma once

namespace engine {
class SceneManager;
}

// Installs the village for the current run; call it at the start of every run, after the hub:
// - the campaign battle scene at build index 1 (the scene panel 40 loads);
// - the home's village buttons (fight, campaign map, team, map hub);
// - the campaign map (panel 7), the map hub with its idle reward (panel 10) and team choice
//   (panel 5), with the team-choice port of the home;
// - the creature detail panel and the evolve screen (CreatureScreensSetup).
// - the market and the land and farm shops (MarketSetup).
class VillageSetup {
 public:
  static void Register(engine::SceneManager& scenes);
};
