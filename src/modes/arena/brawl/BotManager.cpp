/*
 * Fills the arena with computer-run creatures. Start copies the map index and game count from the
 * map manager first, because the level range is worked out from them, and then spawns bots for a
 * regular match alone. Spawning sizes the slot list, draws distinct models and random levels, and
 * places one bot per spawn point. ActivateBots later wakes what was spawned, and Bots hands out
 * those still alive.
 */
#include "src/modes/arena/brawl/BotManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "src/core/Constants.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlTuning.h"
#include "src/modes/arena/brawl/CreatureFactory.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/PlayerCanvas.h"
#include "src/modes/arena/brawl/PlayerController.h"

namespace Tidebrawl {

void BotManager::Start() {
  if (auto* maps = MapManager::Instance()) {
    currentMapIndex = maps->currentMapIndex;
    currentGameCount = maps->GameCountUnderWater;
  }
  auto* manager = Tidebrawl::GameManager::Instance();
  if (manager && manager->gameType == GameType::Regular) SpawnBots();
}

// Example: player level 5, c = 4 and m = 1 give low = 3 and high = floor(2 + 4 + 10) = 16. With c
// = 0 and m = 0 the formula gives 0, so high becomes 2; a level 20 player then gets {18, 18}.
std::pair<int, int> BotManager::LevelBounds(int playerLevel, int c, int m) {
  const int low = std::max(playerLevel - 2, 1);
  int high = static_cast<int>(
      std::floor(std::sqrt(static_cast<double>(std::max(c, 0))) + std::min(c, 10) + 10.0 * m));
  if (high <= 0) high = 2;
  // A strong player against the formula's maximum: the bots meet the player's lower bound.
  return {low, std::max(high, low)};
}

std::vector<int> BotManager::GetUniqueNumberList(int length) {
  std::vector<int> all(static_cast<std::size_t>(CreatureFactory::BotModelCount()));
  std::iota(all.begin(), all.end(), 0);
  const int n = std::clamp(length, 0, static_cast<int>(all.size()));
  auto& random = engine::Process::Current().random();
  // A partial shuffle: n distinct draws in draw order, never a retry.
  for (int i = 0; i < n; ++i) {
    // Drawing from i onwards leaves earlier picks alone. With 4 models and length 2, draws 2 and 3
    // turn 0 1 2 3 into 2 1 0 3, then 2 3 0 1, and the result is 2 3.
    const int j = random.Range(i, static_cast<int>(all.size()));
    std::swap(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(j)]);
  }
  all.resize(static_cast<std::size_t>(n));
  return all;
}

void BotManager::SpawnBots() {
  const int asked = static_cast<int>(botsList.size());
  // The smallest of the four limits keeps the names, models and positions indexed in the loop
  // within range.
  const int n = std::min({asked, BrawlTuning::kMaxBotCount, CreatureFactory::BotModelCount(),
                          static_cast<int>(botsPosition.size())});
  if (n != asked)
    spdlog::warn("Brawl: {} bot slots, but only {} names, models or spawn points; spawning {}",
                 asked, BrawlTuning::kMaxBotCount, n);
  playerLevel = ArenaContext::Current().roster().GetMaxProductLevel();
  std::tie(minBotLevel, maxBotLevel) = LevelBounds(playerLevel, currentGameCount, currentMapIndex);
  const auto names = Constants::GetBotNameList(n);
  const auto models = GetUniqueNumberList(n);
  auto& random = engine::Process::Current().random();
  botsList.assign(static_cast<std::size_t>(n), {});
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The upper bound is exclusive, so the + 1 lets maxBotLevel itself be drawn.
    const int level = random.Range(minBotLevel, maxBotLevel + 1);
    engine::GameObject& bot =
        CreatureFactory::GetBotObject(level, &transform(), models[k], names[k]);
    bot.transform().setPosition(botsPosition[k]);
    auto* controller = bot.GetComponent<PlayerController>();
    botsList[k] = controller->handle<PlayerController>();
    SetBotLevel(*controller, level);
  }
}

void BotManager::SetBotLevel(PlayerController& bot, int ageLevel) const {
  bot.level = ageLevel;
  if (auto* canvas = bot.gameObject().GetComponentInChildren<PlayerCanvas>(true))
    canvas->UpdatePlayerUI(PlayerCanvas::LevelText(ageLevel));
}

void BotManager::ActivateBots() {
  gameObject().SetActive(true);
  for (auto& bot : botsList)
    if (bot) bot->gameObject().SetActive(true);
}

// The pointers do not notice a bot destroyed later, so fetch the list again instead of storing it.
std::vector<PlayerController*> BotManager::Bots() const {
  std::vector<PlayerController*> out;
  for (const auto& bot : botsList)
    if (bot) out.push_back(bot.get());
  return out;
}

}  // namespace Tidebrawl
