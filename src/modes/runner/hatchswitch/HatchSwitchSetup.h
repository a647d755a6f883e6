#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Beatlaw {

// The creature-swap game's registrations for a run: its scene "Hatch Switch", and the run's mode
// services in its context.
class HatchSwitchSetup {
 public:
  static void Register(engine::SceneManager& scenes,
                       std::shared_ptr<Tovrik::ModeServices> services);
};

}  // namespace Beatlaw
