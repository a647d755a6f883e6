#include "src/modes/shooting/sniper/MineReward.h"

#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"

namespace Longsight {

Tovrik::ModeServices& MineReward::Services() const {
  return SniperContext::Current().services();
}

void MineReward::OnCompleteAd(bool success) {
  if (!success) return;
  // Mines belong to a running attempt: a video that ends after it grants none.
  GameManager* game = GameManager::Instance();
  if (!game || !game->isGameStarted() || game->isGameOver()) return;
  if (MasterManager* hub = MasterManager::Instance())
    if (LevelManager* levels = hub->levelManager.get()) levels->LoadMines();
}

}  // namespace Longsight
