#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Quakestride {

// The transform runner's registrations for a run: its scenes "Crestshift" and "QXBoss", and the
// run's mode services in its context.
class CrestshiftSetup {
 public:
  static void Register(engine::SceneManager& scenes,
                       std::shared_ptr<Tovrik::ModeServices> services);
};

}  // namespace Quakestride
