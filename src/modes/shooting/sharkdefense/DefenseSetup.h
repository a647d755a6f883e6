#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace wall_keep {

// The SharkDefense battle's registrations for a run: its context gets the run's mode services, and
// the battle scene is registered under both names it is loaded by ("Wall_Keep" from the home's
// mini-game list, "Wall_keep" from the runners' buttons).
class DefenseSetup {
 public:
  static constexpr const char* kScene = "Wall_Keep";
  static constexpr const char* kRunnerSceneName = "Wall_keep";
  static constexpr int kBuildIndex = 106;
  static constexpr int kRunnerBuildIndex = 107;

  static void Register(engine::SceneManager& scenes,
                       std::shared_ptr<Tovrik::ModeServices> services);
};

}  // namespace wall_keep
