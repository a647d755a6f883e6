/*
 * Passes a level's turning points on as events and holds its single ending. LevelEnd and Failed
 * both test ending_ first, so whichever comes first wins. After a completed level, the points and
 * the next level number are stored when the LevelCompleteListener callback runs, not at the boss
 * contact.
 */
#include "src/modes/runner/tallyhorde/GameMangerCount.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/tallyhorde/CrowdPoints.h"
#include "src/shop/reward/LevelCompleteGlobal.h"
#include "src/shop/reward/LevelCompleteListener.h"

GameMangerCount* GameMangerCount::Instance() {
  return core::SceneInstance<GameMangerCount>::Get();
}

void GameMangerCount::Awake() {
  if (!core::SceneInstance<GameMangerCount>::SetFirst(*this)) engine::GameObject::Destroy(*this);
}

void GameMangerCount::Start() {
  LevelNo = engine::PlayerPrefs::GetInt(kLevelKey, 0);
  LevelCompleteListener::Add(this, [self = handle<GameMangerCount>()] {
    if (GameMangerCount* hub = self.get()) hub->OnCloseLevelComplete();
  });
  subscribed_ = true;
}

void GameMangerCount::OnDestroy() {
  // Start may not have run on a duplicate removed in Awake, so only a listener really added is
  // taken off.
  if (subscribed_) LevelCompleteListener::Remove(this);
  core::SceneInstance<GameMangerCount>::Clear(*this);
}

void GameMangerCount::LevelStart() {
  OnLevelStartEvent.Invoke();
}

void GameMangerCount::LevelEnd() {
  if (levelOver()) return;
  // Set before the panel and the event, so that code they call already sees the level as over and
  // a nested LevelEnd returns.
  ending_ = Ending::Completed;
  const int points = CrowdPoints::Instance() ? CrowdPoints::Instance()->RewardValue : 0;
  spdlog::info("[tallyhorde] level {} complete with {} points", LevelNo, points);
  if (LevelCompleteGlobal* panel = _levelCompleteGlobal.get()) {
    panel->gameObject().SetActive(true);
    panel->InitRewardAmount(points);
  }
  OnLevelEndEvent.Invoke();
}

void GameMangerCount::EolTriiger() {
  OnEolTrigger.Invoke();
}

void GameMangerCount::Failed() {
  if (levelOver()) return;
  ending_ = Ending::Failed;
  spdlog::info("[tallyhorde] level {} failed", LevelNo);
  OnLevelFailEvent.Invoke();
}

void GameMangerCount::LevelResume() {
  OnLevelResume.Invoke();
}

void GameMangerCount::OnCloseLevelComplete() {
  if (!levelCompleted()) return;
  if (CrowdPoints* points = CrowdPoints::Instance()) points->SetTotalScore();
  // LevelNo itself stays unchanged, so a second close writes the same number: level 4 stores 5
  // both times.
  engine::PlayerPrefs::SetInt(kLevelKey, LevelNo + 1);
}
