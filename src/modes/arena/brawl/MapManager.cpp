#include "src/modes/arena/brawl/MapManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefStore.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"

MapManager* MapManager::Instance() {
  return ArenaContext::Current().mapManager.get();
}

void MapManager::Awake() {
  auto& ctx = ArenaContext::Current();
  if (!ctx.mapManager) ctx.mapManager = handle<MapManager>();
}

void MapManager::OnDestroy() {
  auto& ctx = ArenaContext::Current();
  if (ctx.mapManager.get() == this) ctx.mapManager.reset();
}

int MapManager::ClampMapIndex(int mapIndex) {
  return std::clamp(mapIndex, 0, BrawlTuning::kMapCount - 1);
}

void MapManager::LoadMap(int mapIndex) {
  const int map = ClampMapIndex(mapIndex);
  if (map != mapIndex)
    spdlog::warn("Brawl: map index {} is outside the {} maps; playing map {}", mapIndex,
                 BrawlTuning::kMapCount, map);
  currentMapIndex = map;
  GameCountUnderWater = engine::PlayerPrefs::GetInt(Constants::GetMapIndexKey(map), 0);
  if (auto* manager = Tidebrawl::GameManager::Instance()) manager->StartGame();
  OpenHud();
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
  if (GameCountUnderWater > g + 1) {
    GameCountUnderWater = g + 1;
    engine::PlayerPrefs::SetInt("GameCount", GameCountUnderWater);
  }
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
