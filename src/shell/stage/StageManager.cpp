/*
 * Shows the level selected by the "LevelIndex" preference and moves that preference on when a
 * level is finished. LoadLevel branches on levelLoadingType, and both branches get the template id
 * from PrepareLevel. Template levels sit under a holder object kept in go, which
 * DestroyPreviousStage later removes.
 */
#include "src/shell/stage/StageManager.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/stage/LevelDataContainer.h"
#include "src/shell/stage/LevelDataManager.h"
#include "src/shell/stage/UIManager.h"

StageManager* StageManager::Instance() {
  return core::SceneInstance<StageManager>::Get();
}

void StageManager::Awake() {
  // The first instance keeps the slot; a later one stays in the scene unregistered.
  if (Instance() == nullptr) core::SceneInstance<StageManager>::Set(*this);
}

void StageManager::Start() {
  // UIManager::Awake fills the list, so the count is taken in Start. An empty list leaves 0, for
  // which NextLevelIndex returns 0.
  maxLevel = static_cast<int>(LevelDataManager::allLevelData().size());
}

int StageManager::GetCurrentLevelIndex() {
  return LevelDataManager::GetCurrentLevelIndex();
}

void StageManager::LoadLevel() {
  switch (levelLoadingType) {
    case LevelLoadingType::Scenes:
      LoadAsScene();
      break;
    case LevelLoadingType::Prefabs:
      LoadAsPrefab();
      break;
  }
}

int StageManager::PrepareLevel() {
  const LevelData level = LevelDataManager::GetCurrentLevelData();
  // With MaxStage 107, a stageNo of 108 is replaced by a random value from 101 to 107. The
  // returned id does not depend on it, as that comes from "LevelIndex".
  if (stageNo > MaxStage) stageNo = engine::Process::Current().random().Range(101, MaxStage + 1);
  spdlog::info("{}", level.prefabId);
  return level.prefabId;
}

void StageManager::LoadAsPrefab() {
  const int prefabId = PrepareLevel();
  engine::GameObject& holder = engine::GameObject::Create(std::to_string(prefabId), &transform());
  go = holder.handle<engine::GameObject>();
  MiniGame::UIManager* root = MiniGame::UIManager::sharedInstance();
  if (root == nullptr) {
    spdlog::error("[stage] no framework root; level {} not shown", prefabId);
    return;
  }
  engine::GameObject* level = root->levelPrefabs.LoadLevelPrefab(prefabId);
  if (level == nullptr) return;
  // The template is created at the scene root, so it is moved under the holder for both to be
  // destroyed together.
  level->transform().SetParent(&holder.transform());
  myCurrentStageLevel = level->handle<engine::GameObject>();
  level->SetActive(true);
}

void StageManager::LoadAsScene() {
  const int prefabId = PrepareLevel();
  engine::Process::Current().scenes().LoadScene(std::to_string(prefabId));
}

void StageManager::GotoNextLevel() {
  if (MiniGame::UIManager* root = MiniGame::UIManager::sharedInstance()) {
    LevelDataContainer& container = root->levelDataContainer;
    SOLevelData progress = container.GetLevelData(stageNo);
    // A stage without an entry starts from subLevel 0, so its first finish stores 1.
    progress.subLevel += 1;
    container.SaveData(progress);
  }
  // Written before LoadLevel, which reads this preference again to choose the level.
  engine::PlayerPrefs::SetInt("LevelIndex",
                              LevelDataContainer::NextLevelIndex(GetCurrentLevelIndex(), maxLevel));
  engine::PlayerPrefs::SetInt(stage, stageNo);
  DestroyPreviousStage();
  LoadLevel();
}

void StageManager::DestroyPreviousStage() {
  if (engine::GameObject* holder = go.get()) engine::GameObject::Destroy(*holder);
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

void StageManager::ReloadCurrentLevel() {
  DestroyPreviousStage();
  LoadLevel();
}
