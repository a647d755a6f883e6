/*
 * Turns presses into damage to the boss. Update runs the tick that arms canClick and then reads
 * the mouse; Press spends the armed tap, has the manager show its praise and blink, makes the boss
 * flinch and lowers the boss's bar. The last hit goes on to the boss's Death, which ends the duel
 * through the manager's Win.
 */
#include "src/modes/runner/crestshift/boss/QXFighter.h"

#include "engine/core/Process.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"
#include "src/modes/runner/crestshift/boss/QXFightManager.h"
#include "src/modes/runner/crestshift/boss/QXFighterBoss.h"
#include "src/modes/runner/crestshift/boss/QXHelasthBar.h"

namespace Quakestride {

void QXFighter::Update() {
  timer += engine::Process::Current().clock().deltaTime();
  if (timer >= kTapClock) {
    // The tick runs on whether or not a tap came, so it isn't a pause counted from the last tap:
    // one at 0.55 s can be followed by another just after 0.6 s. Unused ticks don't add up.
    timer = 0;
    canClick = true;
  }
  if (engine::Process::Current().Get<engine::Input>().GetMouseButtonDown(0)) Press();
}

bool QXFighter::Press() {
  QXFightManager* fight = QXFightManager::Instance();
  if (!fight || !canClick || fight->IsGameOver || !fight->startGame) return false;
  canClick = false;
  QXSoundManager::Play(&QXSoundManager::GunShot);
  fight->EnableTextRoutine();
  fight->Blink();
  if (fight->Boss) fight->Boss->GotHit();
  if (!fight->EnemyHealthBar) return true;
  QXHelasthBar& bar = *fight->EnemyHealthBar;
  bar.Current -= kDamage;
  // From 100, the ninth tap leaves 10, exactly one more hit, and the tenth reaches 0. The equality
  // holds because whole tens are exact in a float.
  if (bar.Current == kDamage && fight->FinishHim) fight->FinishHim->SetActive(true);
  if (bar.Current <= 0) {
    if (fight->FinishHim) fight->FinishHim->SetActive(false);
    if (fight->Boss) fight->Boss->Death();
  }
  return true;
}

void QXFighter::GotHit() {
  // The recoil takes 0.15 + 0.2 + 0.05 = 0.4 s and is over just before the strike's damage lands
  // at 0.5 s.
  StartCoroutine([](engine::Handle<engine::GameObject> m) -> engine::Routine {
    co_await engine::WaitForSeconds(0.15f);
    if (!m) co_return;
    engine::Transform& t = m->transform();
    engine::DOLocalMoveZ(t, -0.48f, 0.2f)
        .SetEase(engine::Ease::InSine)
        .OnComplete([h = t.handle<engine::Transform>()] {
          if (h) engine::DOLocalMoveZ(*h, 0, 0.05f);
        });
  }(model));
}

}  // namespace Quakestride
