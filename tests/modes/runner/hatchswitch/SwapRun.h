#pragma once

// The creature-swap scene as the installed game builds it, driven headless.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/hatchswitch/Boss.h"
#include "src/modes/runner/hatchswitch/Collsion.h"
#include "src/modes/runner/hatchswitch/CollsionDetector.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace Beatlaw::swaptest {

class SwapRun : public ::testing::Test {
 protected:
  void TearDown() override { game_.reset(); }

  // A run of the installed game on this test's data folder.
  void Open(float frameSeconds = e2e::GameRun::kFrameSeconds) {
    e2e::GameRun::Options options;
    options.frameSeconds = frameSeconds;
    game_.emplace(dir_.path() / "data", options);
    game_->Start();
    game_->Step(2);
  }
  void Close() { game_.reset(); }
  e2e::GameRun& game() { return *game_; }
  // Loads "Hatch Switch" at the stored level index and lets it start.
  void LoadSwap() {
    engine::Process::Current().scenes().LoadScene(GM::kSceneName);
    game_->Step(3);
  }
  void StartRun() {
    ASSERT_TRUE(game_->Tap("StartUI/btnPlay")) << game_->lastError();
    game_->Step(2);
  }
  static GM& Manager() { return *GM::Instance(); }
  static UI& Screens() { return *UI::Instance(); }
  static Collsion& Rules() { return *Collsion::Instance(); }
  static CollsionDetector& Hero(int i) { return *Manager().Cd[static_cast<std::size_t>(i)]; }
  static Boss& TheBoss() { return *engine::GameObject::FindWithTag("Boss")->GetComponent<Boss>(); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return game_->WaitUntil(done, seconds);
  }
  // Plays the stored level from its start to the result screen: no steering, `taps` quick taps
  // `beforeEnd` seconds before the tap phase ends.
  void PlayToResult(int taps, float beforeEnd = 0.5f) {
    LoadSwap();
    StartRun();
    ASSERT_TRUE(RunUntil([] { return Rules().finished(); }, 40)) << "the finish was not reached";
    game_->Advance(Collsion::kTapSeconds - beforeEnd);
    for (int i = 0; i < taps; ++i) {
      game_->host().TapAt({540, 960});
      game_->Step();
    }
    ASSERT_TRUE(RunUntil([] { return Screens().rewardFixed(); }, 12)) << "no result screen";
    game_->Advance(UI::kCountUpSeconds + 0.2f);
  }
  static int Pref(const char* key) { return engine::PlayerPrefs::GetInt(key, 0); }

  testsupport::TempDir dir_{"deepfin-swap"};

 private:
  std::optional<e2e::GameRun> game_;
};

}  // namespace Beatlaw::swaptest
