/*
 * Puts the bot sharks in the sea once the round starts: Start appends Init to the manager's
 * gameStart list, and Init makes the bots under parentHolder and keeps their handles.
 */
#include "src/modes/arena/breach/survival/QF_BotSpawner.h"

#include <string>

#include "engine/core/GameObject.h"
#include "src/modes/arena/breach/BotSpawner.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/shared/BotShark.h"

namespace Maulfin2 {

void QF_BotSpawner::Start() {
  if (auto* manager = GameManager::Instance()) {
    const auto self = handle<QF_BotSpawner>();
    manager->gameStart.push_back([self] {
      if (auto* s = self.get()) s->Init();
    });
  }
}

void QF_BotSpawner::Init() {
  // A second call, from the list or from outside, must not double the bots.
  if (spawned_) return;
  spawned_ = true;
  // The shorter of the two limits wins: a botAmount of 5 with 3 positions makes 3 bots.
  for (int i = 0; i < botAmount && i < static_cast<int>(positions.size()); ++i) {
    engine::GameObject& bot = Reefgulp::BotSpawner::MakeBot(
        "Bot" + std::to_string(i), parentHolder.get(), positions[static_cast<size_t>(i)]);
    // A bot watching a fish go by looks hungry.
    bot.AddComponent<Tidebrawl::BotShark>();
    bots_.push_back(bot.handle<engine::GameObject>());
  }
}

}  // namespace Maulfin2
