#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Quakestride {

class FishRunServices;

// The stomping runner's registrations for a run: its scene "Quakestride", and the run's mode
// services with the runner's own in its context.
class FishRunSetup {
 public:
  static void Register(engine::SceneManager& scenes, std::shared_ptr<Tovrik::ModeServices> services,
                       std::shared_ptr<FishRunServices> fishRunServices);
};

}  // namespace Quakestride
