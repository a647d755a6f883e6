/*
 * Starts the game anew for each test, with its data in a temporary directory, and offers short
 * ways to load a scene, size the crowd, start the run and wait for a state. SetUp creates the
 * game, and everything else needs it running. The accessors look up the current scene's objects at
 * each call and dereference them unchecked, so a scene must be loaded first. References taken from
 * one scene should not be kept across the next Load.
 */
#pragma once

// The crowd runner's scenes as the installed game builds them, driven headless.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/tallyhorde/CrowdPoints.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"
#include "src/modes/runner/tallyhorde/TallyhordeScene.h"
#include "src/modes/runner/tallyhorde/screens/MenuManager.h"
#include "src/shop/reward/LevelCompleteGlobal.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace tallytest {

class TallyRun : public ::testing::Test {
 protected:
  void SetUp() override { StartGame(); }
  void TearDown() override { game_.reset(); }

  // Calling this again replaces the running game with a new one on the same data directory.
  void StartGame() {
    game_.emplace(dir_.path() / "data");
    game_->Start();
    game_->Step(2);
  }
  void EndGame() { game_.reset(); }
  e2e::GameRun& game() { return *game_; }
  const testsupport::TempDir& dir() const { return dir_; }

  void Load(const std::string& scene = "Tallyhorde") {
    engine::Process::Current().scenes().LoadScene(scene);
    game_->Step(3);
  }
  // A level whose road holds only what the test places on it.
  void LoadEmptyRoad() {
    Load();
    // Pieces are switched off, not destroyed, so the list stays whole during the loop. A find at
    // position 0 means the name starts with that word.
    for (engine::Transform* piece : Track().children())
      if (piece->gameObject().name().rfind("Floor", 0) != 0 &&
          piece->gameObject().name().rfind("Rail", 0) != 0)
        piece->gameObject().SetActive(false);
  }
  void StartRun() {
    engine::GameObject::Find(MenuManager::kName)->GetComponent<MenuManager>()->StartTheGame();
  }
  // A crowd of `members` that the banner also counts.
  static void GrowTo(int members) {
    // Later sums and the banner go by dummy, so it has to match the size asked of MakeStickMan.
    Crowd().dummy = members;
    Crowd().MakeStickMan(members);
  }

  static engine::Transform& Track() { return engine::GameObject::Find("Road/Track")->transform(); }
  static PlayerManager& Crowd() { return *PlayerManager::PlayerManagerInstance(); }
  static GameMangerCount& Hub() { return *GameMangerCount::Instance(); }
  static int Points() { return CrowdPoints::Instance()->RewardValue; }
  static LevelCompleteGlobal& Panel() { return *Hub()._levelCompleteGlobal; }
  static std::string Banner() { return Crowd().CounterTxt->text(); }
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    return game_->WaitUntil(done, seconds);
  }

 private:
  // Declared before the game, so it is destroyed after it and the data directory outlives its
  // user.
  testsupport::TempDir dir_{"deepfin-tally"};
  std::optional<e2e::GameRun> game_;
};

}  // namespace tallytest
