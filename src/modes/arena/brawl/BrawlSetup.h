#pragma once

#include "src/modes/arena/brawl/ArenaBuilder.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

// The Brawl arena's registrations for a run: the arena built into the home scene, the plain round
// HUD for panel 102 (unless a HUD is registered), and the stand-alone arena scene "BrawlArena"
// that starts a match at once (for playing the arena alone and for tests).
class BrawlSetup {
 public:
  static constexpr const char* kArenaScene = "BrawlArena";
  static constexpr int kArenaSceneBuildIndex = 98;
  static constexpr int kHudPanel = 102;

  static void Register(engine::SceneManager& scenes);
  // The stand-alone scene: a canvas "GameCanvas", the arena and the auto start.
  static void BuildArenaScene(engine::Scene& scene, const ArenaSetup& setup, int mapIndex);
};
