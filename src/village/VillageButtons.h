#pragma once

namespace engine {
class Scene;
}

// The village's buttons on the home screen (the Home behaviour): the campaign map, the team, the
// map hub and the fight of the current campaign battle.
class VillageButtons {
 public:
  static void Build(engine::Scene& scene);
};
