#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "src/modes/runner/hatchswitch/LevelPrefabManager.h"
#include "src/modes/runner/shared/PathFollower.h"

namespace engine {
class PathCreator;
}  // namespace engine

namespace Beatlaw {

class CharacterSelection;
class CollsionDetector;
class LoadPlayer;

// The creature-swap scene's hub: builds the level from the stored level index when the scene
// starts, finds the road, starts the run with the chosen pair of heroes, and reloads the level
// when a hero dies. The path follower that carries both heroes runs by its run state.
//
// A run ends in one way only: once the heroes died (the reload is under way) or reached the
// finish, a later death changes nothing.
class GM : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Hatch Switch";
  static constexpr const char* kLaunchEvent = "MiniGameLaunched_HatchSwitch";
  static constexpr const char* kShownLevelKey = "current_scene_text";
  static constexpr const char* kCharacterKey = "selectedCharacter";
  static constexpr const char* kPathName = "pathWAY";
  static constexpr float kResetSeconds = 1;

  static GM* Instance();
  // The run state of the follower: this scene's road, on from the start button until a death.
  static Quakestride::RunState FollowerState();

  std::vector<LevelTemplate> LevelPrefabs;
  int levelNo = 0;
  engine::Handle<engine::GameObject> currentLvlPrefab;
  engine::Handle<engine::GameObject> Path;
  engine::Handle<engine::PathCreator> path;
  engine::Handle<LoadPlayer> Lp;
  engine::Handle<CharacterSelection> Cs;
  std::vector<engine::Handle<CollsionDetector>> Cd;
  engine::Handle<Quakestride::PathFollower> p;
  engine::Handle<engine::Transform> FianlCamPos;
  bool StartGame = false;
  bool GameOver = false;
  bool GameEnd = false;
  int DinoLevel = 0;
  int BirdLevel = 0;
  int SavedLevelNo = 0;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // The start button.
  void StartIt();
  // A hero died: fade, then the same level again after a second.
  void Reset();
  void LoadLvlPrefab();
  void LogFirstLaunchEventForThisSession();

 private:
  void FindPath();
};

}  // namespace Beatlaw
