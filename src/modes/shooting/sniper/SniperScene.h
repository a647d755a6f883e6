#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Longsight {

class MasterManager;

// Builds the scene "Longsight": the hub with its managers, the lookout (the player's creature,
// the aiming and player cameras), the light, the environments with their waypoints, the creature
// container and the screens.
class SniperScene {
 public:
  static constexpr int kEnvironmentCount = 3;
  static constexpr int kWaypointCount = 8;

  static void Build(engine::Scene& scene);

 private:
  static void MakeLookout(engine::Scene& scene, MasterManager& hub);
  static void MakeEnvironments(engine::Scene& scene, MasterManager& hub);
  static void MakeWaypoints(engine::Transform* parent, MasterManager& hub);
};

}  // namespace Longsight
