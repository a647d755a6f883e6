/*
 * Turns bites into lost health and, once, into the bot's death. TakeDamage lowers the health and
 * redraws both bars; above zero the model flashes, otherwise Die shuts the bot down and starts
 * Sink, which lowers the body and deactivates it. `dead_` gates further bites and stops the bar
 * from following the bot.
 */
#include "src/modes/arena/breach/QF_BotHealthBar.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "src/modes/arena/breach/Burst.h"
#include "src/modes/arena/breach/Eat.h"
#include "src/modes/arena/breach/MaterialFlash.h"
#include "src/modes/arena/breach/SharkMove.h"
#include "src/modes/arena/breach/SoundManagerFA.h"

namespace Reefgulp {

void QF_BotHealthBar::Start() {
  healthValue = kFullHealth;
  ShowFill();
}

void QF_BotHealthBar::TakeDamage(float damageAmount,
                                 std::function<void(engine::Transform&)> onDiedCallBack) {
  // Bites that land after the death change nothing, so the death callback can't run a second time.
  if (dead_) return;
  healthValue -= damageAmount;
  ShowFill();
  if (healthValue > 0) {
    // The bot's model (its first child) flashes red.
    if (auto* bot = playerObj.get(); bot && bot->transform().childCount() > 0)
      MaterialFlash::Start(*this,
                           bot->transform().GetChild(0)->gameObject().handle<engine::GameObject>(),
                           kFlashStep);
    return;
  }
  Die();
  if (onDiedCallBack)
    if (auto* bot = playerObj.get()) onDiedCallBack(bot->transform());
}

void QF_BotHealthBar::LateUpdate() {
  // The bar stays level over the bot whichever way the bot swims.
  transform().setRotation(engine::Quaternion::identity());
  if (auto* bot = playerObj.get(); bot && !dead_)
    transform().setPosition(bot->transform().position() + engine::Vector3(0, kHeightOverBot, 0));
}

void QF_BotHealthBar::ShowFill() {
  // A bite larger than the health left draws as empty: 20 - 30 = -10 becomes 0. With 40 of 100
  // left the sea bar's z scale is 2.5 * 0.4 = 1.
  const float left = std::max(0.0f, healthValue / kFullHealth);
  if (auto* image = imgProgress.get()) image->setFillAmount(left);
  if (auto* bar = fill.get()) {
    engine::Vector3 s = bar->transform().localScale();
    bar->transform().setLocalScale({s.x, s.y, 2.5f * left});
  }
}

void QF_BotHealthBar::Die() {
  // Set before the early returns, so the bar counts as dead even when its bot is already gone.
  dead_ = true;
  engine::GameObject* bot = playerObj.get();
  if (!bot) return;
  auto* move = bot->GetComponent<SharkMove>();
  if (move && move->isDied) return;
  if (auto* bar = healthbar.get()) bar->SetActive(false);
  if (move) {
    // Ends the heading coroutines; a later pick would set new angles and undo the roll below.
    move->StopMovement();
    move->isDied = true;
    move->setEnabled(false);
  }
  for (auto* mouth : bot->GetComponentsInChildren<Eat>(true)) mouth->setEnabled(false);
  if (auto* marker = indicator.get()) marker->SetActive(false);
  SoundManagerFA::Play(&SoundManagerFA::SharkDeathSFX);
  Burst::Spawn(bot->transform().position(), Burst::kDeath);
  // Every collider of the bot goes, its body's too: a dead bot meets nothing any more.
  for (auto* c : bot->GetComponentsInChildren<engine::Collider>(true)) c->setEnabled(false);
  bot->transform().setLocalEulerAngles({0, 0, 180});
  spdlog::info("[breach] bot {} died", bot->name());
  StartCoroutine(Sink());
}

// After the wait the body drops 6 units per second for 2.5 s, about 15 units. The handle is read
// again after each wait because the bot may be destroyed in between.
engine::Routine QF_BotHealthBar::Sink() {
  co_await engine::WaitForSeconds(kRollSeconds);
  float left = kGoneAfterRoll;
  while (left > 0) {
    const float dt = engine::Process::Current().clock().deltaTime();
    left -= dt;
    if (auto* bot = playerObj.get())
      bot->transform().setPosition(bot->transform().position() + engine::Vector3(0, -6 * dt, 0));
    co_await engine::NextFrame();
  }
  if (auto* bot = playerObj.get()) bot->SetActive(false);
}

}  // namespace Reefgulp
