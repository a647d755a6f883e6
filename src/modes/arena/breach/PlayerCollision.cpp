/*
 * Turns the player's trigger contacts into health pickups or an exchange of bites with a bot, and
 * only while the round runs. A bite goes to Player first and then to the bot's health bar, whose
 * callback counts the kill and updates the UI.
 */
#include "src/modes/arena/breach/PlayerCollision.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "src/modes/arena/breach/Burst.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/modes/arena/breach/HealthPickUp.h"
#include "src/modes/arena/breach/Player.h"
#include "src/modes/arena/breach/PlayerControllerFA.h"
#include "src/modes/arena/breach/PlayerInfo.h"
#include "src/modes/arena/breach/QF_BotHealthBar.h"
#include "src/modes/arena/breach/SharkMove.h"
#include "src/modes/arena/breach/screens/PlayerUI.h"

namespace Reefgulp {

void PlayerCollision::OnTriggerEnter(engine::Collider& other) {
  GameManagerFA* manager = GameManagerFA::Instance();
  if (!manager || !manager->running()) return;
  engine::GameObject& obj = other.gameObject();
  if (obj.CompareTag(HealthPickUp::kTag)) {
    auto* controller = gameObject().GetComponent<PlayerControllerFA>();
    if (auto* player = gameObject().GetComponent<Player>();
        player && controller && !controller->isDead)
      player->HealthPickUp(obj);
    return;
  }
  if (!obj.CompareTag("Bot")) return;
  auto* bot = obj.GetComponentInParent<SharkMove>();
  auto* controller = gameObject().GetComponent<PlayerControllerFA>();
  if (!bot || bot->isDied || !controller || controller->isDead) return;
  controller->Attack();
  Burst::Spawn(other.transform().position(), Burst::kBite);
  bot->Attack();
  if (auto* info = bot->gameObject().GetComponent<PlayerInfo>()) botName = info->playerName;
  auto* player = gameObject().GetComponent<Player>();
  if (player) {
    // The name must be set before TakeDamage, which can write the kill feed at once. It is set
    // even when a running hit flash makes TakeDamage refuse the bite.
    player->SetKiller(botName);
    player->TakeDamage();
  }
  auto* bar = bot->gameObject().GetComponentInChildren<QF_BotHealthBar>(true);
  if (!bar) return;
  const auto self = handle<PlayerCollision>();
  // The bot is hurt whether or not the player's damage was accepted: from 100 to 65, to 30, and
  // the third bite kills. The callback checks its handle when it runs and carries its own copy of
  // the name, because botName changes with the next bot.
  bar->TakeDamage(kBiteOnBot, [self, name = botName](engine::Transform&) {
    auto* me = self.get();
    if (!me) return;
    auto* hp = me->gameObject().GetComponent<Player>();
    auto* pc = me->gameObject().GetComponent<PlayerControllerFA>();
    if (hp) ++hp->killCount;
    spdlog::info("[breach] the player killed {}", name);
    if (PlayerUI* ui = pc ? pc->ui() : nullptr) {
      ui->UpdateKillTxt(hp ? hp->killCount : 0);
      ui->UpdateKillFeed("Player", name);
    }
  });
}

}  // namespace Reefgulp
