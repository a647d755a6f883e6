#pragma once

namespace engine {
class SceneManager;
}  // namespace engine

namespace Roadrush {

// The car chase's scenes for a run. Nothing in the game loads them: the menu is opened with
// `deepfin --scene StartMenu`.
class ChaseSetup {
 public:
  static constexpr const char* kMenuScene = "StartMenu";
  static constexpr const char* kChaseScene = "Roadrush";
  static constexpr int kMenuBuildIndex = 110;
  static constexpr int kChaseBuildIndex = 111;

  static void Register(engine::SceneManager& scenes);
};

}  // namespace Roadrush
