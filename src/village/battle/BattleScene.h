#pragma once

namespace engine {
class Scene;
}

// The scene of the turn-based campaign battles, at build index 1: a camera, the battle canvas with
// the stage background and the fighter field, and the FightManager that starts the battle.
class BattleScene {
 public:
  static constexpr const char* kName = "FightDragonAuto";
  static constexpr int kBuildIndex = 1;

  static void Build(engine::Scene& scene);
};
