/*
 * Answers the base chase's two questions through the round's manager: whether to hunt this frame,
 * and what a strike does.
 */
#include "src/modes/arena/breach/FollowPlayerFA.h"

#include "engine/core/GameObject.h"
#include "src/modes/arena/breach/BotShark.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"

namespace Reefgulp {

bool FollowPlayerFA::RoundRunning() const {
  const GameManagerFA* manager = GameManagerFA::Instance();
  // With no manager in the scene the hunter stays still.
  return manager && manager->running();
}

void FollowPlayerFA::Strike() {
  if (auto* shark = gameObject().GetComponent<BotShark>()) shark->Attack();
  if (auto* manager = GameManagerFA::Instance())
    if (auto* player = manager->player.get()) player->Die();
}

}  // namespace Reefgulp
