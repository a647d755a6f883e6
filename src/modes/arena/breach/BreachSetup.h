#pragma once

#include <memory>

namespace engine {
class SceneManager;
}  // namespace engine

namespace Tovrik {
class ModeServices;
}  // namespace Tovrik

namespace Reefgulp {

class BreachServices;

// The Breach rounds' registrations for a run: the evolution round's scene "ReefgulpIO" (the
// hub's Breach button and its mini-game tile load it) and the survival variant's scene.
class BreachSetup {
 public:
  static constexpr const char* kScene = "ReefgulpIO";
  static constexpr int kSceneBuildIndex = 20;

  static void Register(engine::SceneManager& scenes, std::shared_ptr<Tovrik::ModeServices> services,
                       std::shared_ptr<BreachServices> breachServices);
};

}  // namespace Reefgulp
