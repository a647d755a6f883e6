#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace Quakestride {

// The transform runner's boss duel "QXBoss": the player's creature and the boss of "BossNo1" face
// each other; taps hit the boss, the boss strikes back every 4 s.
class QXBossScene {
 public:
  static constexpr int kBuildIndex = 113;

  static void Build(engine::Scene& scene);
};

}  // namespace Quakestride
