#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Beatlaw {

// Builds the scene "Hatch Switch": the sound manager, the path follower carrying the two heroes
// and the camera, the character previews, the scene manager with the five levels, and the
// screens.
class HatchSwitchScene {
 public:
  static constexpr int kBuildIndex = 130;
  static constexpr float kStartSpeed = 5;
  static constexpr float kStartMaxSpeed = 5.5f;
  static constexpr float kSpeedUpPerSecond = 2;
  // How many pairs of heroes there are to choose from.
  static constexpr int kCharacters = 4;

  static void Build(engine::Scene& scene);
};

}  // namespace Beatlaw
