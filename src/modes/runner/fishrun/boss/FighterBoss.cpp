/*
 * Runs the boss's attacks on a timer and plays its reactions to being hit and beaten. Each attack
 * starts two coroutines: one makes the player flinch after 0.15 s, the other calls Land after 0.5
 * s to take the damage. Land can end the duel as lost, and Die, called from the player's tap, ends
 * it as won.
 */
#include "src/modes/runner/fishrun/boss/FighterBoss.h"

#include "engine/core/Process.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/boss/FightManager.h"
#include "src/modes/runner/fishrun/boss/Fighter.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"

namespace Quakestride {

void FighterBoss::Update() {
  FightManager* fight = FightManager::Instance();
  // The timer stands still until the fight opens, so with the default delay the first strike
  // starts about 4 s after that and lands half a second later.
  if (!fight || !fight->startGame || fight->IsGameOver) return;
  timer += engine::Process::Current().clock().deltaTime();
  if (timer < AttackDelay) return;
  timer = 0;
  SoundManager::Play(&SoundManager::HitByEnemySFX);
  if (fight->Player)
    StartCoroutine([](engine::Handle<Fighter> player) -> engine::Routine {
      co_await engine::WaitForSeconds(0.15f);
      if (player) player->Flinch();
    }(fight->Player));
  StartCoroutine([](engine::Handle<FighterBoss> self) -> engine::Routine {
    co_await engine::WaitForSeconds(0.5f);
    if (self) self->Land();
  }(handle<FighterBoss>()));
}

void FighterBoss::Land() {
  FightManager* fight = FightManager::Instance();
  // Checked again because the duel may have ended during the half second since the strike began.
  if (!fight || fight->IsGameOver) return;
  ++strikes;
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 0.5f, 10, 90);
  UiManager* ui = UiManager::Instance();
  if (!ui || !ui->PlayerHealthBar) return;
  ui->PlayerHealthBar->Current -= kStrikeDamage;
  // A bar of 100 goes 80, 60, 40, 20, 0, so the fifth strike loses.
  if (ui->PlayerHealthBar->Current <= 0) fight->Lose();
}

void FighterBoss::Flinch() {
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 0.5f, 10, 90);
  if (!model) return;
  engine::Transform& t = model->transform();
  engine::DOLocalMoveZ(t, -0.48f, 0.2f)
      .SetEase(engine::Ease::InSine)
      .OnComplete([h = t.handle<engine::Transform>()] {
        if (h) engine::DOLocalMoveZ(*h, 0, 0.05f);
      });
}

void FighterBoss::Die() {
  FightManager* fight = FightManager::Instance();
  if (!fight || fight->IsGameOver) return;
  // Win sets IsGameOver, so a second Die returns at the check above.
  fight->Win();
  StartCoroutine([](engine::Handle<engine::GameObject> boss) -> engine::Routine {
    if (boss)
      engine::DOLocalRotate(boss->transform(), {0, 720, 0}, 0.3f,
                            engine::RotateMode::FastBeyond360);
    co_await engine::WaitForSeconds(0.3f);
    // Only the model is hidden, well before the win screen appears at 1.8 s.
    if (boss) boss->SetActive(false);
  }(model));
}

}  // namespace Quakestride
