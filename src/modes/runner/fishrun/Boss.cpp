/*
 * Runs the boss's side of a runner finale, which can end in two ways. In the duel, Update times
 * the attacks and starts the coroutines for laser and strike, until Collsion's Attack empties the
 * boss's bar and calls Death. In the wall walk the creature carries the boss, and SmashWall counts
 * the walls it breaks. Both endings set dead_, multiply the reward once and lead to FocusOnPlayer,
 * which moves the camera and then calls GameEndUi.
 */
#include "src/modes/runner/fishrun/Boss.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/fishrun/Collsion.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/HelasthBar.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/fishrun/Wall.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"

namespace Quakestride {

namespace {
constexpr float kNormalStep = 0.02f;
constexpr float kSlowScale = 0.2f;

void SetTimeScale(float scale) {
  auto& clock = engine::Process::Current().clock();
  clock.setTimeScale(scale);
  // The fixed step shrinks with the scale (0.2 gives 0.004), so physics keeps stepping as often
  // per real second in slow motion.
  clock.setFixedDeltaTime(scale * kNormalStep);
}
}  // namespace

void Boss::Update() {
  GameManager* m = GameManager::Instance();
  // CanAttack is cleared by Collsion for the wall walk, so the timer runs only in the duel.
  if (!m || !m->IsFightScene || m->GameOver || !CanAttack || dead_) return;
  timer += engine::Process::Current().clock().deltaTime();
  if (timer < AttackDelay) return;
  timer = 0;
  if (Laser)
    StartCoroutine([](engine::Handle<engine::GameObject> laser) -> engine::Routine {
      co_await engine::WaitForSeconds(1.0f);
      if (laser) laser->SetActive(true);
      co_await engine::WaitForSeconds(2.0f);
      if (laser) laser->SetActive(false);
    }(Laser));
  // The strike lands half a second after the attack begins. The coroutine holds a handle, not
  // this, because the boss may be gone by then.
  StartCoroutine([](engine::Handle<Boss> self) -> engine::Routine {
    co_await engine::WaitForSeconds(0.5f);
    if (self) self->Strike();
  }(handle<Boss>()));
}

void Boss::Strike() {
  // A strike under way when the boss dies does not land.
  GameManager* m = GameManager::Instance();
  if (dead_ || !m || m->GameOver) return;
  ++strikes_;
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 1.0f, 5, 10, 90);
  if (UiManager* ui = UiManager::Instance())
    if (ui->PlayerHealthBar) ui->PlayerHealthBar->Current -= kStrikeDamage;
}

void Boss::Death() {
  if (dead_) return;
  // Set first, so a repeated call cannot pay the reward again and a strike still waiting is
  // dropped.
  dead_ = true;
  if (auto* c = gameObject().GetComponent<engine::Collider>()) c->setEnabled(false);
  // Slow motion: a moment after the blow, for a quarter second of game time.
  StartCoroutine([]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.1f);
    SetTimeScale(kSlowScale);
    co_await engine::WaitForSeconds(0.25f);
    SetTimeScale(1);
  }());
  StartCoroutine([](engine::Handle<Boss> self) -> engine::Routine {
    co_await engine::NextFrame();
    if (!self) co_return;
    spdlog::info("[runner] perfect");
    self->DistanceZ = kKnockBackZ;
    // The reward is multiplied when the knock-back ends at 3.5 seconds, just before the camera
    // turns at 4, so it is settled before the level ends.
    engine::DOLocalMoveZ(self->transform(), self->DistanceZ, kKnockBackSeconds)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([] {
          if (StorageManager* storage = StorageManager::Instance())
            storage->MultiplyReward(kRewardFactor);
        });
    co_await engine::WaitForSeconds(kFocusAfter);
    if (self) self->FocusOnPlayer();
  }(handle<Boss>()));
}

void Boss::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Wall")) SmashWall(other.gameObject());
}

void Boss::SmashWall(engine::GameObject& wall) {
  // Each wall counts once, whichever of the boss's colliders meets it.
  auto* piece = wall.GetComponentInParent<Wall>();
  if (!piece || piece->broken()) return;
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.5f, 0.5f, 10, 90);
  // A wall breaks in either finale, but only the wall walk counts it.
  piece->EnableRb();
  GameManager* m = GameManager::Instance();
  if (!m || !m->IsnewEndScene) return;
  ++count;
  spdlog::info("[runner] wall {}", count);
  // An exact match, so an eleventh wall breaks without multiplying the reward again.
  if (count != kWallsToWin) return;
  // From here on Death returns at once, so the two endings cannot both pay.
  dead_ = true;
  // Undoes the parenting made by BossGrab, so the boss no longer follows the creature.
  transform().SetParent(nullptr, true);
  if (engine::GameObject* player = m->PlayerGameObject())
    if (auto* rules = player->GetComponent<Collsion>()) rules->StopGoingForward();
  if (StorageManager* storage = StorageManager::Instance()) storage->MultiplyReward(kRewardFactor);
  StartCoroutine([](engine::Handle<Boss> self) -> engine::Routine {
    co_await engine::WaitForSeconds(1.0f);
    if (self) self->FocusOnPlayer();
  }(handle<Boss>()));
}

void Boss::FocusOnPlayer() {
  if (focused_) return;
  focused_ = true;
  GameManager* m = GameManager::Instance();
  if (UiManager* ui = UiManager::Instance()) ui->HideFight();
  engine::Camera* camera = engine::Camera::main();
  auto end = [] {
    if (GameManager* manager = GameManager::Instance()) manager->GameEndUi();
  };
  // Without a camera or a target there is no move to wait for, so the level ends at once instead
  // of hanging.
  if (!m || !camera || !m->FianlCamPos) {
    end();
    return;
  }
  engine::DOLocalRotate(camera->transform(), m->FianlCamPos->localEulerAngles(), 1.0f);
  engine::DOLocalMove(camera->transform(), m->FianlCamPos->localPosition(), 1.0f).OnComplete(end);
}

}  // namespace Quakestride
