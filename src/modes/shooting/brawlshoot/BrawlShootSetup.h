#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Stillfire {

// The BrawlShoot match's registrations for a run: its context gets the run's mode services and
// the arena scene "Stillfire" (loaded by name from the home's mini-game list) is registered.
class BrawlShootSetup {
 public:
  static constexpr const char* kScene = "Stillfire";
  static constexpr int kBuildIndex = 108;

  static void Register(engine::SceneManager& scenes,
                       std::shared_ptr<Tovrik::ModeServices> services);
};

}  // namespace Stillfire
