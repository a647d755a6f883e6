#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/shell/stage/LevelLoadingType.h"

// Shows the current level of a level-based mini-game (preference "LevelIndex") as an object
// template under its own object or as the scene named by the level's template id, advances to the
// next level ("LevelIndex", "stage") and reloads.
class StageManager : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static StageManager* Instance();

  LevelLoadingType levelLoadingType = LevelLoadingType::Prefabs;
  int stageNo = 101;
  int MaxStage = 107;
  std::string stage = "stage";
  int maxLevel = 0;
  ObjectRef myCurrentStageLevel;
  ObjectRef go;

  void Awake() override;
  void Start() override;

  void LoadLevel();
  void GotoNextLevel();
  void ReloadCurrentLevel();
  static int GetCurrentLevelIndex();
  void DestroyPreviousStage();

 private:
  // The level's template id, after the stageNo range rule; written to the console.
  int PrepareLevel();
  void LoadAsPrefab();
  void LoadAsScene();
};
