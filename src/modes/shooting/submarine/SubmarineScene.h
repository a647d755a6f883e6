#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Dunetrail {

// Builds scene "103": the seabed track with its two lanes, the player's submarine with its turret
// gun and camera, the enemy submarine, the helper submarine, the managers and the screens.
class SubmarineScene {
 public:
  static constexpr float kTrackLength = 2200.0f;
  static constexpr float kEnemyLaneX = -2.4f;
  static constexpr float kDepth = 1.0f;
  // The layer of the enemy's hittable colliders (the gun's mask).
  static constexpr int kEnemyLayer = 8;

  static void Build(engine::Scene& scene);
};

}  // namespace Dunetrail
