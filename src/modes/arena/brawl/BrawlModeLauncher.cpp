/*
 * Passes the shell's launcher calls on to the arena's managers. They are looked up on each call,
 * as the arena may not exist; commands then have no effect, and queries return 0 or null.
 */
#include "src/modes/arena/brawl/BrawlModeLauncher.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/MapManager.h"

namespace Tidebrawl {

// Only 1 selects a bonus match; any other number is a regular one.
void BrawlModeLauncher::SetGameType(int gameType) {
  if (auto* manager = Tidebrawl::GameManager::Instance())
    manager->gameType = gameType == 1 ? GameType::Bonus : GameType::Regular;
}

void BrawlModeLauncher::LoadMap(int mapIndex) {
  if (auto* maps = MapManager::Instance())
    maps->LoadMap(mapIndex);
  else
    spdlog::warn("Brawl: no arena in this scene; map {} not loaded", mapIndex);
}

void BrawlModeLauncher::ActivateUnderwater() {
  if (auto* manager = Tidebrawl::GameManager::Instance()) manager->ActivateUnderwater();
}

// A result of 0 can mean no arena as well as no games.
int BrawlModeLauncher::TotalGameCount() const {
  auto* manager = Tidebrawl::GameManager::Instance();
  return manager ? manager->TotalGameCount : 0;
}

engine::GameObject* BrawlModeLauncher::ProductHolder() const {
  auto* manager = Tidebrawl::GameManager::Instance();
  return manager ? manager->productHolder.get() : nullptr;
}

}  // namespace Tidebrawl
