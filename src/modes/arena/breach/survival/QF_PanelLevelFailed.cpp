/*
 * Builds the survival end panel by taking the evolution round's loss panel, giving it this round's
 * score as coins and changing its name and two of its switches.
 */
#include "src/modes/arena/breach/survival/QF_PanelLevelFailed.h"

#include <cfenv>
#include <cmath>

#include "engine/core/GameObject.h"
#include "src/modes/arena/breach/screens/FA_PanelLevelFailed.h"
#include "src/modes/arena/breach/survival/QF_ScoreManager.h"

namespace Maulfin2 {

int QF_PanelLevelFailed::CoinOf(float score) {
  // std::nearbyint rounds halves to even in the default rounding mode.
  return static_cast<int>(std::nearbyint(score));
}

engine::GameObject& QF_PanelLevelFailed::Build(engine::Transform* parent) {
  const QF_ScoreManager* score = QF_ScoreManager::Instance();
  // Without a score manager the panel opens with 0 coins.
  const int coin = CoinOf(score ? score->playerScore : 0);
  engine::GameObject& root = Reefgulp::FA_PanelLevelFailed::Build(parent, coin);
  root.setName("QF_PanelLevelFailed");
  auto* panel = root.GetComponent<Reefgulp::FA_PanelLevelFailed>();
  panel->playAgain = false;
  panel->countOnLeave = false;
  return root;
}

}  // namespace Maulfin2
