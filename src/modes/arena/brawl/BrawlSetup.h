#pragma once

#include <memory>

#include "src/modes/arena/brawl/ArenaBuilder.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Tidebrawl {

class BrawlServices;

// The Brawl arena's registrations for a run: the arena built into the home scene, the plain round
// HUD for panel 102 (unless a HUD is registered), and the stand-alone arena scene "BrawlArena"
// that starts a match at once (for playing the arena alone and for tests).
class BrawlSetup {
 public:
  static constexpr const char* kArenaScene = "BrawlArena";
  static constexpr int kArenaSceneBuildIndex = 98;
  static constexpr int kHudPanel = 102;

  // `services` is the run's one set of mode services, `brawlServices` the arena's own; both go in
  // the arena's context (ArenaContext).
  static void Register(engine::SceneManager& scenes, std::shared_ptr<Tovrik::ModeServices> services,
                       std::shared_ptr<BrawlServices> brawlServices);
  // The stand-alone scene: a canvas "GameCanvas", the arena and the auto start.
  static void BuildArenaScene(engine::Scene& scene, const ArenaSetup& setup, int mapIndex);
};

}  // namespace Tidebrawl
