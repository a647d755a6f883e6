#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Quakestride {

// The stomping runner's scene "Quakestride": the runner screen and its end screens, the wallet,
// the game manager with the level templates and the creatures, and the carrier that follows the
// road with the camera behind it.
class QuakestrideScene {
 public:
  static constexpr int kBuildIndex = 81;
  static constexpr float kStartSpeed = 4;
  static constexpr float kStartMaxSpeed = 4.5f;
  static constexpr int kWallWalkEvery = 3;

  static void Build(engine::Scene& scene);
};

}  // namespace Quakestride
