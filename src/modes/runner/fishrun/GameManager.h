#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "src/modes/runner/fishrun/RunnerEvent.h"
#include "src/modes/runner/shared/PathFollower.h"

namespace engine {
class PathCreator;
}  // namespace engine

namespace Quakestride {

// A template of the runner scene: builds its object under a parent.
using TemplateFactory = std::function<engine::GameObject&(engine::Transform* parent)>;

// A level template, named by its level id.
struct LevelPrefab {
  std::string name;
  TemplateFactory build;
};

// A creature of the catalogue with its runner template.
struct HandItem {
  int itemId = 0;
  TemplateFactory itemPrefab;
};

// The runner scene's hub: builds the level and the player's creature when the scene starts, holds
// the flags every runner behaviour reads and the creature's growth counter `Level`, relays the
// scene's events, and moves the stored level index on for the next level.
//
// A run ends in exactly one way: once the level has ended or failed, a later end or fail is
// ignored.
class GameManager : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Quakestride";
  static constexpr const char* kPlayedKey = "Played";
  static constexpr const char* kBattleCountKey = "BattleCompleteCount";
  static constexpr int kLastCountedBattle = 30;

  static GameManager* Instance();
  // The run state the runner's path follower goes by: this scene's road, on while started and not
  // over; nothing (no motion) once the manager is gone.
  static RunState FollowerState();
  // The stored level index ("current_scene", 0 by default).
  static int GetCurrentLevel();
  // The level index after `current` with `templates` level templates: the next one, or 2 after
  // the last.
  static int NextLevelIndex(int current, int templates);

  bool IsnewEndScene = false;
  RunnerEvent OnGameStartEvent, OnUnderWater, OnGFightStartEvent, OnLevelEndEvent, OnNextLevelLoad,
      OnLevelFailEvent, OnNewHandSelectEvent, OnHumanEat;

  std::vector<HandItem> Hands;
  std::vector<LevelPrefab> LevelPrefabs;
  engine::Handle<engine::GameObject> currentLvlPrefab;
  int Level = 0;
  bool StartGame = false;
  bool GameOver = false;
  bool IsFightScene = false;
  engine::Handle<engine::GameObject> Boss;
  engine::Handle<engine::Transform> FinalCamPos, FinalCamPos1, FianlCamPos;
  engine::Handle<engine::PathCreator> path;
  engine::Handle<PathFollower> p;
  engine::Handle<engine::Transform> MainParent;
  int currentLevel = 0;
  // Fog of the level's settings (the runner's renderer draws no fog; kept for the level's look).
  bool fogOn = true;
  float fogDensity = 0.02f;

  engine::GameObject* PlayerGameObject() const { return player_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StartIt();
  void FightStart();
  void GameEndUi();
  void NextLevelLoad();
  void LevelFail();
  void SpawnNewHand();
  void EatHuman();
  void UnderWaterEffect();
  void UiButtonsSetActive(bool active);

  void PlayerSpawner();
  const HandItem* GetSelectedHand() const;
  void LoadLvlPrefab();
  void SetLevelDetails(engine::GameObject& level);
  void FindBoss();
  void FindPath();

  void LoadNextLevel();
  // Stores the next level index ("current_scene" + 1, or 2 after the last template); once per
  // level, also when the player leaves the level-complete screen for home.
  void AdvanceLevel();
  void RequestAppRate();
  void SendEvent();

  bool levelEnded() const { return ended_; }
  bool levelFailed() const { return failed_; }

 private:
  engine::Handle<engine::GameObject> player_;
  std::vector<int> _spawnHands;
  bool ended_ = false;
  bool failed_ = false;
  bool loading_ = false;
  bool advanced_ = false;
};

}  // namespace Quakestride
