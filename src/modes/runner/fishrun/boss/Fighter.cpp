/*
 * Turns pointer presses into attacks on the boss's bar, at a pace set by a repeating clock. Update
 * arms canClick and Press spends it; the hit that empties the bar calls the boss's Die, which ends
 * the duel.
 */
#include "src/modes/runner/fishrun/boss/Fighter.h"

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/boss/FightManager.h"
#include "src/modes/runner/fishrun/boss/FighterBoss.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"

namespace Quakestride {

void Fighter::Update() {
  timer += engine::Process::Current().clock().deltaTime();
  if (timer >= kTapClock) {
    // The clock runs on whether or not a tap came, so armed taps don't add up. Armed at 0.6 s and
    // used at 1.1 s, the gate opens again at 1.2 s.
    timer = 0;
    canClick = true;
  }
  if (engine::Process::Current().Get<engine::Input>().GetMouseButtonDown(0)) Press();
}

bool Fighter::Press() {
  FightManager* fight = FightManager::Instance();
  if (!fight || !canClick || fight->IsGameOver || !fight->startGame) return false;
  canClick = false;
  SoundManager::Play(&SoundManager::GunShot);
  UiManager* ui = UiManager::Instance();
  // Without a bar the tap is still spent and counts as an attack, but does no damage.
  if (!ui || !ui->EnemyHealthBar) return true;
  ui->EnableTextRoutine();
  ui->Blink();
  HelasthBar& bar = *ui->EnemyHealthBar;
  bar.Current -= kDamage;
  if (fight->Boss) fight->Boss->Flinch();
  // The exact comparison works for bars that start at a multiple of 10: 20 becomes 10, one tap
  // from the end.
  if (bar.Current == kDamage) ui->SetFinishHim(true);
  if (bar.Current <= 0) {
    ui->SetFinishHim(false);
    if (fight->Boss) fight->Boss->Die();
    ui->SetTapFast(false);
  }
  return true;
}

void Fighter::Flinch() {
  if (!model) return;
  engine::Transform& t = model->transform();
  engine::DOLocalMoveZ(t, -0.48f, 0.2f)
      .SetEase(engine::Ease::InSine)
      .OnComplete([h = t.handle<engine::Transform>()] {
        // The handle covers a model destroyed during the first move.
        if (h) engine::DOLocalMoveZ(*h, 0, 0.05f);
      });
}

}  // namespace Quakestride
