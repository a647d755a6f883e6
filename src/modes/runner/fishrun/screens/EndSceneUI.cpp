/*
 * Pays the level's reward the first time the component is enabled, writes the amount and refreshes
 * the currency display.
 */
#include "src/modes/runner/fishrun/screens/EndSceneUI.h"

#include "engine/ui/Text.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"

namespace Quakestride {

void EndSceneUI::OnEnable() {
  if (shown_) return;
  shown_ = true;
  StorageManager* storage = StorageManager::Instance();
  if (!storage) return;
  // Read separately because PayReward returns 0 when the reward was already paid.
  const int reward = storage->RewardValue;
  paid_ = storage->PayReward();
  if (CoinText) CoinText->setText(std::to_string(reward));
  if (UiManager* ui = UiManager::Instance()) ui->RefreshCurrency();
}

}  // namespace Quakestride
