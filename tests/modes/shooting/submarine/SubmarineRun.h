#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "src/core/TagManager.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/Player.h"
#include "src/modes/shooting/submarine/SubmarineSetup.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace Dunetrail::subtest {

// Scene "103" of the installed game, headless, on a fresh data folder (seed 7, 30 frames a
// second); the pointer is pressed and released at a point of the sea (no UI there).
class SubmarineRun : public ::testing::Test {
 protected:
  static constexpr engine::Vector2 kSea{540, 1100};

  void Open(const std::string& remoteConfig = "") {
    if (!remoteConfig.empty()) game.WriteRemoteConfig(remoteConfig);
    e2e::PassStartUp(game);
    // The remote values answer once the start-up fetch is in.
    if (!remoteConfig.empty())
      ASSERT_TRUE(game.WaitUntil([] { return TagManager::IsInitiated(); }, 8.0f));
    engine::Process::Current().scenes().LoadScene(SubmarineSetup::kScene);
    game.Step(2);
    ASSERT_NE(GameManager::Instance(), nullptr);
  }
  void TearDown() override { game.End(); }

  engine::Input& In() { return engine::Process::Current().Get<engine::Input>(); }
  void Press() { In().InjectPointerDown(0, kSea); }
  void Release() { In().InjectPointerUp(0, kSea); }
  GameManager& Manager() { return *GameManager::Instance(); }
  Player& Human() { return *Manager().player; }
  Player& Enemy() { return *Manager().bot; }

  testsupport::TempDir dir{"deepfin-submarine"};
  e2e::GameRun game{dir.path() / "data"};
};

}  // namespace Dunetrail::subtest
