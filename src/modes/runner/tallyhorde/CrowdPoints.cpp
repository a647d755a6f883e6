/*
 * Counts points for a level and adds them once to a stored wallet total. Counting stops when the
 * hub's level is over, so the sum LevelEnd hands to the victory panel is the one SetTotalScore
 * adds later.
 */
#include "src/modes/runner/tallyhorde/CrowdPoints.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"

CrowdPoints* CrowdPoints::Instance() {
  return core::SceneInstance<CrowdPoints>::Get();
}

void CrowdPoints::Awake() {
  // A second instance removes itself and the first stays registered.
  if (!core::SceneInstance<CrowdPoints>::SetFirst(*this)) engine::GameObject::Destroy(*this);
}

void CrowdPoints::OnDestroy() {
  core::SceneInstance<CrowdPoints>::Clear(*this);
}

void CrowdPoints::IncreasePoints(int count) {
  // The reward is what the level had when it ended: a fight still going on adds nothing.
  if (GameMangerCount* hub = GameMangerCount::Instance(); hub && hub->levelOver()) return;
  RewardValue += count;
  if (engine::Text* text = PointText.get()) text->setText(std::to_string(RewardValue));
}

void CrowdPoints::SetTotalScore() {
  if (paid_) return;
  // Set before the write, so a repeated call cannot add the points again.
  paid_ = true;
  engine::PlayerPrefs::SetInt(kWalletKey, GetTotalCoin() + RewardValue);
}

int CrowdPoints::GetTotalCoin() {
  return engine::PlayerPrefs::GetInt(kWalletKey, 0);
}
