#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Stillfire {

// Builds scene "Stillfire": the walled arena with its three decorations (one shown per visit), the
// player's creature, four enemy creatures and a boss under "Enemies", their waypoints, the
// pick-ups' places and templates, the following camera, the managers and the screens (the waiting
// screen with the title banner and the key-chest board, the tutorials, the timer, kill counter and
// live leaderboard, the failure panel and the shared victory panel).
class StillfireScene {
 public:
  static constexpr int kEnemies = 4;
  static constexpr int kEnvironments = 3;
  static void Build(engine::Scene& scene);
  // The same arena as a boss match (only the boss fights) or a normal one.
  static void BuildMatch(engine::Scene& scene, bool bossMatch);
};

}  // namespace Stillfire
