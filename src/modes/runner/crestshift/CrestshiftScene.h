#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Quakestride {

// The transform runner's scene "Crestshift": the wallet and sounds, the mover that carries the
// creature and the camera, the manager with the fifteen levels, and the screen.
class CrestshiftScene {
 public:
  static constexpr int kBuildIndex = 112;

  static void Build(engine::Scene& scene);
};

}  // namespace Quakestride
