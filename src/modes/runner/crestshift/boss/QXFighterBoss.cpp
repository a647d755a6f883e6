/*
 * Plays the boss: Start picks its look from the stored index, and Update strikes on a timer while
 * the fight is on. A strike has two halves, the sound and the player's recoil at once and the
 * damage in Land half a second later, which may call the manager's Lose. GotHit and Death are
 * called by QXFighter as taps come in, and both animate the look that Shown finds.
 */
#include "src/modes/runner/crestshift/boss/QXFighterBoss.h"

#include "engine/core/Process.h"
#include "engine/core/Routine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXBigBoss.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"
#include "src/modes/runner/crestshift/boss/QXFightManager.h"
#include "src/modes/runner/crestshift/boss/QXFighter.h"
#include "src/modes/runner/crestshift/boss/QXHelasthBar.h"

namespace Quakestride {

namespace {
void Shake() {
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 0.5f, 10, 90);
}
}  // namespace

void QXFighterBoss::Start() {
  const int shown = QXBigBoss::BossIndex(engine::PlayerPrefs::GetInt(QXBigBoss::kBossKey, 0));
  // Sets every look on or off, so at most one is active, as Shown expects. An index outside the
  // list leaves them all hidden; Shown then returns null and the animations are skipped.
  for (std::size_t i = 0; i < _bosses.size(); ++i)
    if (_bosses[i]) _bosses[i]->SetActive(static_cast<int>(i) == shown);
}

engine::GameObject* QXFighterBoss::Shown() const {
  for (const auto& b : _bosses)
    if (b && b->activeSelf()) return b.get();
  return nullptr;
}

void QXFighterBoss::Update() {
  QXFightManager* fight = QXFightManager::Instance();
  if (!fight || !fight->startGame || fight->IsGameOver) return;
  // Time counts only while the fight is on, so the first strike begins 4 s after StartGame and
  // lands at 4.5 s.
  timer += engine::Process::Current().clock().deltaTime();
  if (timer < AttackDelay) return;
  timer = 0;
  QXSoundManager::Play(&QXSoundManager::HitByEnemySFX);
  if (fight->Player) fight->Player->GotHit();
  StartCoroutine([](engine::Handle<QXFighterBoss> self) -> engine::Routine {
    co_await engine::WaitForSeconds(0.5f);
    // The boss may be destroyed during the wait, so the handle is tested before Land.
    if (self) self->Land();
  }(handle<QXFighterBoss>()));
}

void QXFighterBoss::Land() {
  QXFightManager* fight = QXFightManager::Instance();
  // A strike under way when the duel ended does not land.
  if (!fight || fight->IsGameOver) return;
  ++strikes;
  Shake();
  if (!fight->PlayerHealthBar) return;
  // Five strikes take 100 down to 0, so the fifth loses the duel, about 20.5 s into the fight.
  fight->PlayerHealthBar->Current -= kStrikeDamage;
  if (fight->PlayerHealthBar->Current <= 0) fight->Lose();
}

void QXFighterBoss::GotHit() {
  Shake();
  if (engine::GameObject* boss = Shown())
    engine::DOPunchScale(boss->transform(), {0.3f, 0.3f, 0.3f}, 0.2f);
}

void QXFighterBoss::Death() {
  QXFightManager* fight = QXFightManager::Instance();
  if (!fight || fight->IsGameOver) return;
  // Win comes first, since it closes the duel to further taps and strikes; the look then tips over
  // during the wait for the win panel.
  fight->Win();
  if (engine::GameObject* boss = Shown())
    engine::DOLocalRotate(boss->transform(), {0, 0, 90}, 0.4f);
}

}  // namespace Quakestride
