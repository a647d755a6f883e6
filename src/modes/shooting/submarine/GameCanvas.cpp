/*
 * Passes health fractions to the fill bars and, at the end, swaps the running view for the result
 * banner. A view whose handle is empty is skipped, so a canvas without one still works.
 */
#include "src/modes/shooting/submarine/GameCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/submarine/GameOverView.h"
#include "src/modes/shooting/submarine/screens/GameView.h"
#include "src/shell/localization/LocalizationManager.h"

namespace Dunetrail {

void GameCanvas::Start() {
  if (engine::Text* name = txtPlayerName.get())
    name->setText(LocalizationManager::GetInstance().getLocalizedString("You"));
}

void GameCanvas::UpdatePlayerHealthUI(float healthPercentage) {
  if (GameView* view = gameView.get()) view->SetPlayerFillBar(healthPercentage);
}

void GameCanvas::UpdateEnemyHealthUI(float healthPercentage) {
  if (GameView* view = gameView.get()) view->SetEnemyFillBar(healthPercentage);
}

void GameCanvas::GameOver() {
  if (GameView* view = gameView.get()) view->gameObject().SetActive(false);
  // Activating the banner runs its OnEnable, which returns without text or report unless
  // GameManager::isGameOver is already set.
  if (GameOverView* banner = gameOverView.get()) banner->gameObject().SetActive(true);
}

}  // namespace Dunetrail
