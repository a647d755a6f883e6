/*
 * Connects a chasing shark to the survival round's manager. The manager's state decides whether
 * the hunt is on, and a strike kills the player and then calls GameOver, which makes RoundRunning
 * false.
 */
#include "src/modes/arena/breach/survival/FollowPlayer.h"

#include "engine/core/GameObject.h"
#include "src/modes/arena/breach/BotShark.h"
#include "src/modes/arena/breach/survival/GameManager.h"
#include "src/modes/arena/breach/survival/PlayerController.h"

namespace Reefgulp {

bool FollowPlayer::RoundRunning() const {
  const Maulfin2::GameManager* manager = Maulfin2::GameManager::Instance();
  return manager && manager->running();
}

void FollowPlayer::Strike() {
  // Comes before the manager check, so the shark attacks even when there is no round to end.
  if (auto* shark = gameObject().GetComponent<BotShark>()) shark->Attack();
  Maulfin2::GameManager* manager = Maulfin2::GameManager::Instance();
  if (!manager) return;
  if (auto* player = manager->player.get()) player->Die();
  manager->GameOver();
}

}  // namespace Reefgulp
