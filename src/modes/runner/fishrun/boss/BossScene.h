#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Quakestride {

// The "Boss" scene: a creature and a runner boss face each other for the tap duel, with the
// runner screen's bars and banners, and a win and a lose screen.
class BossScene {
 public:
  static constexpr const char* kName = "Boss";
  static constexpr int kBuildIndex = 82;

  static void Build(engine::Scene& scene);
};

}  // namespace Quakestride
