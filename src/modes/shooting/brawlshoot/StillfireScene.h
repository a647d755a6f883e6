#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Stillfire {

// Builds scene "Stillfire": the walled arena, the player's creature, four enemy creatures under
// "Enemies", their waypoints, the camera over the arena, the managers and the screens (the waiting
// screen, the timer and kill counter, the failure panel and the shared victory panel).
class StillfireScene {
 public:
  static constexpr int kEnemies = 4;
  static void Build(engine::Scene& scene);
};

}  // namespace Stillfire
