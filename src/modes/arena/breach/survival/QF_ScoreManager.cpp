/*
 * Adds up the round's points and counts the fish and birds eaten. A catch takes two calls in a
 * fixed order: UpdateScore adds the points, then getPoint tells how many they were.
 */
#include "src/modes/arena/breach/survival/QF_ScoreManager.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/core/ProcessSingleton.h"

namespace Maulfin2 {

QF_ScoreManager* QF_ScoreManager::Instance() {
  return core::SceneInstance<QF_ScoreManager>::Get();
}

void QF_ScoreManager::Awake() {
  core::SceneInstance<QF_ScoreManager>::SetFirst(*this);
}

void QF_ScoreManager::OnDestroy() {
  core::SceneInstance<QF_ScoreManager>::Clear(*this);
}

void QF_ScoreManager::UpdateScore(ScoreType type) {
  switch (type) {
    case ScoreType::Fish:
      playerScore += fishPoint;
      ++fischCount;
      break;
    case ScoreType::Min:
      playerScore += minPoint;
      ++minCount;
      break;
    case ScoreType::Bot:
      // The whole-number range leaves out its upper end, so this gives 5 to 8. The roll is kept
      // for getPoint.
      botKillReward = engine::Process::Current().random().Range(5, 9);
      playerScore += static_cast<float>(botKillReward);
      break;
  }
}

float QF_ScoreManager::getPoint(ScoreType type) const {
  switch (type) {
    case ScoreType::Fish:
      return fishPoint;
    case ScoreType::Min:
      return minPoint;
    case ScoreType::Bot:
      // The last roll, and 0 before the first bot is killed.
      return static_cast<float>(botKillReward);
  }
  return 0;
}

}  // namespace Maulfin2
