/*
 * Starts a match on a chosen map, opens its HUD and counts games until a bonus match is due.
 * LoadMap sets the map and its stored count before StartGame, so whatever runs at the match start
 * already sees them. SetGameCount advances the count and, one past gameCountToNextLevel, calls
 * ResetGameCount, which switches the match type to Bonus in memory and in the preferences.
 */
#include "src/modes/arena/brawl/MapManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"

namespace Tidebrawl {

MapManager* MapManager::Instance() {
  return core::SceneInstance<MapManager>::Get();
}

void MapManager::Awake() {
  // The first manager keeps the slot; a second one does not replace it.
  if (!core::SceneInstance<MapManager>::Get()) core::SceneInstance<MapManager>::Set(*this);
}

void MapManager::OnDestroy() {
  core::SceneInstance<MapManager>::Clear(*this);
}

int MapManager::PlayableMapIndex(int mapIndex) {
  return std::max(mapIndex, 0);
}

void MapManager::LoadMap(int mapIndex) {
  const int map = PlayableMapIndex(mapIndex);
  if (map != mapIndex)
    spdlog::warn("Brawl: map index {} is below the first map; playing map {}", mapIndex, map);
  currentMapIndex = map;
  GameCountUnderWater = engine::PlayerPrefs::GetInt(Constants::GetMapIndexKey(map), 0);
  if (auto* manager = Tidebrawl::GameManager::Instance()) manager->StartGame();
  OpenHud();
  // Runs over a copy, so a callback may change OnNewMapLoaded without breaking the loop.
  for (const auto& fn : std::vector<std::function<void()>>(OnNewMapLoaded)) fn();
}

void MapManager::OpenHud() const {
  constexpr int kHudPanel = 102;
  if (UIManager* ui = UIManager::sharedManager(); ui && ui->GameCanvas) {
    ui->LoadStorePanel(kHudPanel, &ui->GameCanvas->transform());
    return;
  }
  // An arena without the home scene's panel loader (the stand-alone arena scene, tests).
  engine::GameObject* canvas = engine::GameObject::Find("GameCanvas");
  PanelRegistry::Current().Instantiate(kHudPanel, canvas ? &canvas->transform() : nullptr);
}

void MapManager::SetGameCount() {
  const int g = AppDelegate::sharedManager().gameCountToNextLevel;
  ++GameCountUnderWater;
  engine::PlayerPrefs::SetInt("GameCount", GameCountUnderWater);
  spdlog::info("gameCount in mapmanager {}", GameCountUnderWater);
  // With g = 10, a count of 10 becomes 11 and completes the map, while a count of 11 becomes 12
  // and is cut back to 11.
  if (GameCountUnderWater > g + 1) {
    GameCountUnderWater = g + 1;
    engine::PlayerPrefs::SetInt("GameCount", GameCountUnderWater);
  }
  // The map's own total is not capped; LoadMap reads it back as the starting count.
  const std::string key = Constants::GetMapIndexKey(currentMapIndex);
  engine::PlayerPrefs::SetInt(key, engine::PlayerPrefs::GetInt(key, 0) + 1);
  if (GameCountUnderWater == g + 1) {
    spdlog::info("Reset game countcallig");
    ResetGameCount();
    engine::PlayerPrefs::SetInt(Constants::levelUnderWater,
                                engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0) + 1);
  }
}

void MapManager::ResetGameCount() {
  auto* manager = Tidebrawl::GameManager::Instance();
  if (!manager || manager->gameType != GameType::Regular) return;
  GameCount = 0;
  engine::PlayerPrefs::SetInt("GameCount", 0);
  manager->gameType = GameType::Bonus;
  // Read by the next scene's match manager, which clears it when that match ends.
  engine::PlayerPrefs::SetString("GameType", "Bonus");
}

}  // namespace Tidebrawl
