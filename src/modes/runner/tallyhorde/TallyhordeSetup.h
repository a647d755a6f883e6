#pragma once

#include <memory>

namespace engine {
class SceneManager;
}
namespace Tovrik {
class ModeServices;
}

// Registers the crowd runner's three level scenes with the run's mode services.
class TallyhordeSetup {
 public:
  static void Register(engine::SceneManager& scenes,
                       std::shared_ptr<Tovrik::ModeServices> services);
};
