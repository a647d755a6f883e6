/*
 * Sorts what a bot's mouth touches by tag, and does nothing without a running round. Walls turn
 * the bot, food is destroyed and scored, and the player only sets off the bot's attack; the bot
 * and its score are looked up among the parents.
 */
#include "src/modes/arena/breach/Eat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/SharkMove.h"

namespace Reefgulp {

void Eat::OnTriggerEnter(engine::Collider& other) {
  if (!enabled()) return;
  engine::GameObject& obj = other.gameObject();
  auto* bot = gameObject().GetComponentInParent<SharkMove>();
  GameManagerFA* manager = GameManagerFA::Instance();
  if (!manager || !manager->running()) return;
  if (obj.CompareTag("WallMaulfinS")) {
    // A bot already turning isn't turned again by a second wall contact.
    if (bot && !bot->isFlipping && !bot->isDied) bot->Flip();
    return;
  }
  if (obj.CompareTag("SmallFish") || obj.CompareTag("Min")) {
    if (bot) bot->Attack();
    engine::GameObject::Destroy(obj);
    // The upper bound is left out, so a catch adds 1 or 2.
    if (auto* info = gameObject().GetComponentInParent<PlayerInfo>())
      info->fishCount += engine::Process::Current().random().Range(1, 3);
  } else if (obj.CompareTag("Player")) {
    if (bot) bot->Attack();
  }
}

}  // namespace Reefgulp
