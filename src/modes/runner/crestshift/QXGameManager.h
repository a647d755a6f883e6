#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiEvent.h"
#include "src/modes/runner/crestshift/QXLevelDetails.h"
#include "src/modes/runner/crestshift/QXLevelPrefabManager.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Quakestride {

class QXCollsion;

// A creature the scene can spawn: its builder under a parent.
struct QXItemPacks {
  std::function<engine::GameObject&(engine::Transform*)> MainHand;
};

// The transform runner's scene manager: spawns the creature and the level, applies the level's
// sky, fog and camera, holds the run's flags, and relays the mode's events. A run ends once: won
// (the boss fell or the end was reached) or failed; what comes after that is ignored.
class QXGameManager : public engine::Behaviour {
 public:
  static constexpr const char* kSceneName = "Crestshift";

  static QXGameManager* Instance();

  engine::UiEvent<> OnGameStartEvent, OnGFightStartEvent, OnLevelEndEvent, OnLevelFailEvent,
      OnWarningEvent;

  std::vector<QXItemPacks> Hands;
  std::vector<QXLevelTemplate> LevelPrefabs;
  int levelNo = 0;
  int SavedLevelNo = 0;
  engine::Handle<engine::GameObject> currentLvlPrefab, FinishLine, Boss, PivotParent;
  engine::Handle<engine::Transform> MainParent, FinalCamPos, FianlCamPos;
  engine::Handle<QXCollsion> CollsionScript;
  QXFog fog;

  bool StartGame = false;
  bool GameOver = false;
  bool GameEnd = false;
  bool IsGameOver = false;
  bool IsFightScene = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SpawnHand(int i);
  engine::GameObject* PlayerGameObject() const;
  void StartIt();
  // Ends the level as lost (once; nothing after the level was won).
  void LevelFail();
  // The start of a death: the red screen, then the failure (once).
  void ShowWarning();
  // Ends the level as won (once; nothing after a failure). False when it had already ended.
  bool LevelWon();
  bool ended() const { return won_ || failed_; }
  bool won() const { return won_; }
  bool failed() const { return failed_; }
  void FightStart() { OnGFightStartEvent.Invoke(); }
  void GameEndUi() { OnLevelEndEvent.Invoke(); }

 private:
  void BuildLevel();
  void ApplyDetails(const QXLevelDetails& details);
  bool won_ = false;
  bool failed_ = false;
  bool warned_ = false;
  bool keptKinematicContacts_ = false;
  bool changedPhysics_ = false;
};

}  // namespace Quakestride
