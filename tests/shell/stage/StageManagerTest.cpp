/*
 * Plays level changes through a registered scene that holds a stage manager and the mini-game UI
 * root. GotoNextLevel() moves the stored index on and reloads the scene, after which the new stage
 * manager shows the level. The UI root outlives the reload and keeps the level progress, while the
 * stage manager and camera are made anew. Tests therefore fetch the instances again after stepping
 * past a reload.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/ObjectTemplates.h"
#include "engine/scene/SceneManager.h"
#include "src/shell/stage/StageManager.h"
#include "src/shell/stage/UIManager.h"
#include "tests/shell/settings/ShellRun.h"

namespace {

// A level-based mini-game scene: the stage manager, then the framework root with two level
// templates and a start panel under its canvas.
class StageManagerTest : public settingstest::ShellRun {
 protected:
  void SetUp() override {
    engine::Process& process = StartRun();
    auto& templates = process.Get<engine::ObjectTemplates>();
    for (const char* name : {"Level101", "Level102", "StartPanel"}) {
      // The name is captured by value because the factory runs long after this loop has ended.
      templates.Register(name, [name](engine::Transform* parent) -> engine::GameObject& {
        return engine::GameObject::Create(name, parent);
      });
    }
    // This builder runs on each load of "StageGame", the reload by GotoNextLevel() included, so it
    // must be able to run more than once in a process.
    process.scenes().Register("StageGame", 7, [](engine::Scene&) {
      engine::GameObject::Create("Stage").AddComponent<StageManager>();
      engine::GameObject& rootObject = engine::GameObject::Create("MiniGameRoot");
      engine::GameObject& canvas = engine::GameObject::Create("Canvas", &rootObject.transform());
      engine::GameObject& camera = engine::GameObject::Create("Main Camera");
      auto& root = rootObject.AddComponent<MiniGame::UIManager>();
      // Filled in before SetUp() steps the first frame. Templates are referred to by name, and
      // each level template is paired with its level id.
      root.uiPrefabs.startPanel = "StartPanel";
      root.levelPrefabs.levelPrefabs = {{"Level101", 101}, {"Level102", 102}};
      root.canvas = canvas.handle<engine::GameObject>();
      root.mainCamera = camera.handle<engine::GameObject>();
    });
    process.scenes().LoadSceneNow("StageGame");
    Step();
  }
};

TEST_F(StageManagerTest, FirstWakeShowsTheStartPanelUnderTheSharedCanvas) {
  ASSERT_NE(MiniGame::UIManager::sharedInstance(), nullptr);
  // The flag has already been cleared by the first wake, which is the one that shows the start
  // panel.
  EXPECT_FALSE(MiniGame::UIManager::isFirstTime());
  engine::GameObject* panel = engine::GameObject::Find("StartPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform().parent()->gameObject().name(), "Canvas");
  EXPECT_EQ(engine::GameObject::Find("101"), nullptr);  // no level before the start panel's play
}

TEST_F(StageManagerTest, NextLevelAdvancesProgressReloadsAndShowsTheLevelOnce) {
  StageManager* stage = StageManager::Instance();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->maxLevel, 20);
  // The index counts from 0, so 1 is the second level and the next one is 2.
  engine::PlayerPrefs::SetInt("LevelIndex", 1);  // "102,5,10"
  stage->GotoNextLevel();
  // The reload needs frames to take place, so nothing about the new scene can be checked straight
  // after the call.
  Step(2);

  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelIndex", -1), 2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("stage", -1), 101);
  MiniGame::UIManager* root = MiniGame::UIManager::sharedInstance();
  ASSERT_NE(root, nullptr);
  // The count is booked on 101, the id held in "stage", and goes from 0 to 1, while the level
  // index moves separately from 1 to 2.
  EXPECT_EQ(root->levelDataContainer.GetLevelData(101).subLevel, 1);
  EXPECT_FALSE(root->mainCamera);  // the first scene's camera went with its scene

  // The reloaded scene's stage manager shows level index 2 ("103"): no template of that id, so
  // the first template stands in, under a holder named by the id.
  StageManager* reloaded = StageManager::Instance();
  ASSERT_NE(reloaded, nullptr);
  ASSERT_NE(reloaded->go.get(), nullptr);
  EXPECT_EQ(reloaded->go->name(), "103");
  ASSERT_NE(reloaded->myCurrentStageLevel.get(), nullptr);
  EXPECT_EQ(reloaded->myCurrentStageLevel->name(), "Level101");
  // The builder creates three root objects on each load, so a count of two shows that the reload
  // has not left a second set behind.
  EXPECT_EQ(engine::Process::Current().scenes().activeScene().GetRootGameObjects().size(), 2u);
}

TEST_F(StageManagerTest, LastLevelWrapsToTheFirst) {
  // With 20 levels, 19 is the last index: 19 + 1 wraps to 0, whose level id is 101.
  engine::PlayerPrefs::SetInt("LevelIndex", 19);
  StageManager::Instance()->GotoNextLevel();
  Step(2);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelIndex", -1), 0);
  EXPECT_EQ(StageManager::Instance()->go->name(), "101");
}

}  // namespace
