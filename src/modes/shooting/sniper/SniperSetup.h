#pragma once

#include <memory>

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Longsight {

class SniperServices;

// The Sniper's registrations for a run: its context and the scene "Longsight".
class SniperSetup {
 public:
  static constexpr const char* kSceneName = "Longsight";
  static constexpr int kBuildIndex = 2;

  // `services` is the run's one set of mode services, `sniperServices` the Sniper's own; both go
  // in the Sniper's context (SniperContext).
  static void Register(engine::SceneManager& scenes, std::shared_ptr<Tovrik::ModeServices> services,
                       std::shared_ptr<SniperServices> sniperServices);
};

}  // namespace Longsight
