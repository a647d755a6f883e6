/*
 * Gives each test a running game on its own temporary directory, started before the test body and
 * ended after it. A test stores the keys it needs, calls LoadCrest to build the scene from them,
 * then drives the game by steps or with RunUntil. The static accessors look up the current scene's
 * objects on each call and dereference them unchecked, so they belong after LoadCrest.
 */
#pragma once

// The transform runner's scene as the installed game builds it, driven headless.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXGoForward.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace Quakestride::cresttest {

class CrestRun : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(); }
  void TearDown() override { game_.reset(); }

  // Can be called again after TearDown: the new game opens the same directory and finds the keys
  // the last one stored.
  void StartGame() {
    game_.emplace(dir_.path() / "data");
    game_->Start();
    game_->Step(2);
  }
  e2e::GameRun& game() { return *game_; }
  // Loads "Crestshift" at the stored level and lets it start.
  void LoadCrest() {
    engine::Process::Current().scenes().LoadScene(QXGameManager::kSceneName);
    game_->Step(3);
  }
  static QXGameManager& Manager() { return *QXGameManager::Instance(); }
  static QXCollsion& Rules() { return *Manager().CollsionScript; }
  static QXGoForward& Mover() { return *Rules()._goforwardScript; }
  static QXUiManager& Ui() { return *QXUiManager::Instance(); }
  static QXStorageManager& Wallet() { return *QXStorageManager::Instance(); }
  static int Pref(const char* key, int fallback = 0) {
    return engine::PlayerPrefs::GetInt(key, fallback);
  }
  static std::string ActiveScene() {
    return engine::Process::Current().scenes().activeScene().name();
  }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return game_->WaitUntil(done, seconds);
  }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  // Declared before game_, so it is destroyed after it and outlives every restart within a test.
  testsupport::TempDir dir_{"deepfin-crest"};
  std::optional<e2e::GameRun> game_;
};

}  // namespace Quakestride::cresttest
