#pragma once

#include <functional>
#include <vector>

namespace engine {
class Scene;
}

// Objects that other subsystems place in the home scene "RPGScene_Portrait", held by the current
// run. The scene builder creates its canvases first, then runs the early contributions, then the
// panel loader (UIManager) and the alert manager, then the late contributions. Objects wake in the
// order they were created, so an early contribution wakes before the panel loader: that is where
// the start-up overlay belongs, because it draws the A/B bucket that the loader's first database
// access reads. Canvases are found by name (for example scene.Find("GameCanvas")).
class HomeSceneHooks {
 public:
  using Contribution = std::function<void(engine::Scene&)>;

  static HomeSceneHooks& Current();

  void AddBeforeManager(Contribution c) { beforeManager_.push_back(std::move(c)); }
  void AddAfterManager(Contribution c) { afterManager_.push_back(std::move(c)); }
  const std::vector<Contribution>& beforeManager() const { return beforeManager_; }
  const std::vector<Contribution>& afterManager() const { return afterManager_; }

 private:
  std::vector<Contribution> beforeManager_;
  std::vector<Contribution> afterManager_;
};
