#pragma once

#include <string>

#include "src/modes/runner/tallyhorde/TallyhordeLevels.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

// Builds one crowd runner level scene: the road with its pieces, the crowd, the camera that
// follows it and the level's screens.
class TallyhordeScene {
 public:
  static constexpr float kStartRoadSpeed = 4.0f;
  static constexpr float kRoadWidth = 6.0f;
  static constexpr float kGateX = 1.45f;

  static void Build(engine::Scene& scene, const std::string& name);
  // Road pieces on the road's track, `z` down the road.
  static engine::GameObject& GatePair(engine::Transform& track, float z,
                                      TallyhordeLevels::Gate left, TallyhordeLevels::Gate right);
  static engine::GameObject& EnemyGroup(engine::Transform& track, float z, int members,
                                        bool endOfLine);
};
