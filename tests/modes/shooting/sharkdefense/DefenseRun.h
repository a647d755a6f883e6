#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/sharkdefense/DefenseSetup.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace wall_keep::deftest {

// The battle scene of the installed game, headless, on a fresh data folder (seed 7, 30 frames a
// second), at a stored level; the pointer is pressed at the middle of the field (no UI there).
class DefenseRun : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 kField{540, 900};

  void Open(int level = 0, const char* scene = DefenseSetup::kScene) {
    e2e::PassStartUp(game);
    engine::PlayerPrefs::SetInt(GameManager_def::kLevelKey, level);
    engine::Process::Current().scenes().LoadScene(scene);
    game.Step(2);
    ASSERT_FALSE(GameManager_def::IsInstanceNull());
  }
  void TearDown() override { game.End(); }

  engine::Input& In() { return engine::Process::Current().Get<engine::Input>(); }
  void Press() { In().InjectPointerDown(0, kField); }
  void Release() { In().InjectPointerUp(0, kField); }
  GameManager_def& Manager() { return GameManager_def::Instance(); }

  testsupport::TempDir dir{"deepfin-defense"};
  e2e::GameRun game{dir.path() / "data"};
};

}  // namespace wall_keep::deftest
