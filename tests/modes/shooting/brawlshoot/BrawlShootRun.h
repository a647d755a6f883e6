#pragma once

// The BrawlShoot arena as the installed game loads it, headless and seeded, for the mode's tests.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"
#include "src/modes/shooting/brawlshoot/BrawlShootSetup.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"
#include "tests/e2e/GameRun.h"
#include "tests/support/TempDir.h"

namespace brawlshoot_test {

using namespace Stillfire;

constexpr int kCoins = 1;
constexpr engine::Vector2 kArena{540, 700};

class BrawlShootRun : public ::testing::Test {
 protected:
  void SetUp() override {
    e2e::PassStartUp(game);
    // The second tutorial belongs to a player's first match; these matches are not the first.
    engine::PlayerPrefs::SetInt(UIManagerIdle::kTut2ShowCountKey, 1);
    engine::Process::Current().scenes().LoadScene(BrawlShootSetup::kScene);
    game.Step(2);
    ASSERT_NE(GameManagerIdle::Instance(), nullptr);
  }
  void TearDown() override { game.End(); }

  engine::Input& In() { return engine::Process::Current().Get<engine::Input>(); }
  GameManagerIdle& Manager() { return *GameManagerIdle::Instance(); }
  UIManagerIdle& Ui() { return *UIManagerIdle::instance(); }
  playerControllerStillfire& Player() {
    return *Manager().playerGameObject.get()->GetComponent<playerControllerStillfire>();
  }
  std::vector<BotControllerStillfire*> Bots() {
    std::vector<BotControllerStillfire*> bots;
    engine::GameObject* parent = engine::GameObject::Find("Enemies");
    for (int i = 0; parent && i < parent->transform().childCount(); ++i) {
      engine::GameObject& child = parent->transform().GetChild(i)->gameObject();
      if (!child.pendingDestroy()) bots.push_back(child.GetComponent<BotControllerStillfire>());
    }
    return bots;
  }
  // Starts the match with a tap in the arena; the enemies hold their fire (reach 0) unless told.
  void Start(bool enemiesFire = false) {
    if (!enemiesFire)
      for (auto* bot : Bots()) bot->reach = 0;
    In().InjectPointerDown(0, kArena);
    game.Step();
    In().InjectPointerUp(0, kArena);
    game.Step();
    ASSERT_TRUE(Manager().started);
  }
  void Kill(BotControllerStillfire& bot) {
    for (int i = 0; i < 6; ++i) bot.damage();
  }

  testsupport::TempDir dir{"deepfin-brawlshoot"};
  e2e::GameRun game{dir.path() / "data"};
};

}  // namespace brawlshoot_test
