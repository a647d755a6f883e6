#pragma once

// The stomping runner's scene as the installed game builds it, driven headless.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/fishrun/Collsion.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/shared/PathFollower.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace Quakestride::runnertest {

class RunnerRun : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.emplace(dir_.path() / "data");
    game_->Start();
    game_->Step(2);
  }
  void TearDown() override { game_.reset(); }

  e2e::GameRun& game() { return *game_; }
  // Loads "Quakestride" at the stored level index and lets it start.
  void LoadRunner() {
    engine::Process::Current().scenes().LoadScene(GameManager::kSceneName);
    game_->Step(3);
  }
  static GameManager& Manager() { return *GameManager::Instance(); }
  static Collsion& Rules() { return *Manager().PlayerGameObject()->GetComponent<Collsion>(); }
  static PathFollower& Follower() { return *Manager().p; }
  static StorageManager& Storage() { return *StorageManager::Instance(); }
  // Runs until `done` or `seconds` of game time have passed.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return game_->WaitUntil(done, seconds);
  }

 private:
  testsupport::TempDir dir_{"deepfin-runner"};
  std::optional<e2e::GameRun> game_;
};

}  // namespace Quakestride::runnertest
