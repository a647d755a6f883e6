/*
 * Settles the level before showing its reward. A repeated call pays nothing more, since
 * SettleLevel accepts a level once; without a wallet the text stays as it was.
 */
#include "src/modes/runner/crestshift/screens/QXEndSceneUI.h"

#include "engine/ui/Text.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"

namespace Quakestride {

void QXEndSceneUI::Show() {
  QXStorageManager* wallet = QXStorageManager::Instance();
  if (!wallet) return;
  QXGameManager* manager = QXGameManager::Instance();
  wallet->SettleLevel(manager ? static_cast<int>(manager->LevelPrefabs.size()) : 0);
  if (CoinText) CoinText->setText(std::to_string(wallet->RewardValue));
}

}  // namespace Quakestride
