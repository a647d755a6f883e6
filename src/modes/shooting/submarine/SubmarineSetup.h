#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Dunetrail {

// The Submarine chase's registrations for a run: its context gets the run's mode services, and
// scene "103" is registered (the home's mini-game list loads it by name).
class SubmarineSetup {
 public:
  static constexpr const char* kScene = "103";
  static constexpr int kBuildIndex = 103;

  static void Register(engine::SceneManager& scenes,
                       std::shared_ptr<Tovrik::ModeServices> services);
};

}  // namespace Dunetrail
