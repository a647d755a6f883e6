/*
 * Runs one level of the mode: Awake claims the scene's single instance and spawns the creature,
 * Start reads the saved progress and builds the level, and StartIt lets the run begin. The run
 * then closes through LevelFail or LevelWon, whichever comes first, since both check ended()
 * before they set a flag. ShowWarning comes before a failure and does not end the run by itself.
 * OnDestroy puts back the physics and clock settings.
 */
#include "src/modes/runner/crestshift/QXGameManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXProgression.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"

namespace Quakestride {

QXGameManager* QXGameManager::Instance() {
  return core::SceneInstance<QXGameManager>::Get();
}

void QXGameManager::Awake() {
  // A second manager in the scene removes its own object and leaves the physics and the creature
  // alone.
  if (!core::SceneInstance<QXGameManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  // The kinematic forms (bird, rock) meet the water by contact as the others do.
  auto& physics = engine::PhysicsWorld::Current();
  keptKinematicContacts_ = physics.kinematicContactEvents();
  physics.setKinematicContactEvents(true);
  changedPhysics_ = true;
  SpawnHand(0);
}

void QXGameManager::Start() {
  SavedLevelNo = engine::PlayerPrefs::GetInt(QXProgression::kDoneKey, 0);
  levelNo = engine::PlayerPrefs::GetInt(QXProgression::kLevelKey, 0);
  BuildLevel();
  // Searched after BuildLevel, which creates these objects; in a level without a boss the handles
  // stay empty.
  if (engine::GameObject* boss = engine::GameObject::FindWithTag("Boss"))
    Boss = boss->handle<engine::GameObject>();
  if (engine::GameObject* finish = engine::GameObject::FindWithTag("Finish"))
    FinishLine = finish->handle<engine::GameObject>();
}

void QXGameManager::OnDestroy() {
  // A duplicate turned away in Awake stops here, so its end neither clears the real instance nor
  // resets the settings.
  if (Instance() != this) return;
  core::SceneInstance<QXGameManager>::Clear(*this);
  if (!engine::Process::Running()) return;
  if (changedPhysics_)
    engine::PhysicsWorld::Current().setKinematicContactEvents(keptKinematicContacts_);
  // A scene left during the slowed finish does not leave the game slowed.
  auto& clock = engine::Process::Current().clock();
  clock.setTimeScale(1);
  clock.setFixedDeltaTime(0.02f);
}

void QXGameManager::SpawnHand(int i) {
  if (Hands.empty() || !MainParent) {
    spdlog::error("[crestshift] no creature to spawn");
    return;
  }
  // An index outside the list falls back to the first creature; the empty list was ruled out
  // above.
  const std::size_t index = i >= 0 && i < static_cast<int>(Hands.size()) ? i : 0;
  engine::GameObject& player = Hands[index].MainHand(MainParent.get());
  player.transform().setLocalScale({1, 1, 1});
  player.transform().setLocalPosition({0, 0, 0});
  player.transform().setLocalEulerAngles({0, 0, 0});
  if (auto* rules = player.GetComponentInChildren<QXCollsion>())
    CollsionScript = rules->handle<QXCollsion>();
}

engine::GameObject* QXGameManager::PlayerGameObject() const {
  return CollsionScript ? &CollsionScript->gameObject() : nullptr;
}

void QXGameManager::BuildLevel() {
  const QXLevelTemplate* chosen =
      QXLevelPrefabManager::Instance().GetCurrentLevelPrefab(LevelPrefabs);
  if (!chosen) return;
  engine::GameObject& level = chosen->build();
  currentLvlPrefab = level.handle<engine::GameObject>();
  if (auto* details = level.GetComponent<QXLevelDetails>()) ApplyDetails(*details);
}

void QXGameManager::ApplyDetails(const QXLevelDetails& details) {
  engine::Camera* camera = engine::Camera::main();
  if (camera) camera->backgroundColor = QXLevelDetails::SkyColor(details.sky);
  // The old fog is passed in because some fog numbers change just part of it.
  fog = QXLevelDetails::FogFor(details.fogColor, fog);
  if (camera) QXLevelDetails::ApplyCam(details.cam, *camera);
}

void QXGameManager::StartIt() {
  if (StartGame || ended()) return;
  OnGameStartEvent.Invoke();
  if (QXUiManager* ui = QXUiManager::Instance()) ui->ShowRunning();
  // Set after the event and the UI call, so listeners of OnGameStartEvent still see StartGame as
  // false.
  StartGame = true;
}

void QXGameManager::LevelFail() {
  if (ended()) return;
  // The flags are set before the event goes out, so a listener that calls LevelFail or LevelWon in
  // turn finds the run ended.
  failed_ = true;
  GameOver = true;
  GameEnd = true;
  IsGameOver = true;
  OnLevelFailEvent.Invoke();
}

void QXGameManager::ShowWarning() {
  if (ended() || warned_) return;
  warned_ = true;
  OnWarningEvent.Invoke();
}

// Raises no event of its own; the caller uses the true it returns to start the finish once.
bool QXGameManager::LevelWon() {
  if (ended()) return false;
  won_ = true;
  GameEnd = true;
  IsGameOver = true;
  return true;
}

}  // namespace Quakestride
