/*
 * Counts the walls the boss meets and plays its fall as one timed coroutine. The limit is set from
 * outside before the walls are reached; the wall that meets it starts ShootBossRoutine1, which
 * pays the reward and ends in CamFocusOnPlayer. With a camera and a close pose, the completion
 * panel comes about 4.5 s after that wall: waits of 0.5, 1 and 2 s, then a 1 s camera move.
 */
#include "src/modes/runner/crestshift/QXBoss.h"

#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXGoForward.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"

namespace Quakestride {

void QXBoss::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Wall")) return;
  ++count;
  if (count >= countLimit) ShootBossRoutine1();
}

void QXBoss::PlayHit() {
  // The carried boss leans back under the blow.
  engine::DOLocalRotate(transform(), {0, 0, -15}, 0.2f);
}

void QXBoss::ShootBossRoutine1() {
  if (defeated_) return;
  // Set before the first wait, so that a further wall met during that half second cannot start a
  // second fall.
  defeated_ = true;
  // The handle is passed as a parameter, not captured: a coroutine keeps its parameters, while the
  // captures would go with the temporary lambda.
  StartCoroutine([](engine::Handle<QXBoss> self) -> engine::Routine {
    co_await engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    QXGameManager* manager = QXGameManager::Instance();
    // A false result from LevelWon ends the routine here, with no fall and no reward.
    if (!manager || !manager->LevelWon()) co_return;
    self->transform().SetParent(nullptr, true);
    if (self->transform().childCount() > 0)
      engine::DOLocalMoveY(*self->transform().children()[0], 1, 0.3f);
    engine::DOLocalRotate(self->transform(), {90, 0, 0}, 0.3f);
    if (manager->CollsionScript && manager->CollsionScript->_goforwardScript)
      manager->CollsionScript->_goforwardScript->SpeedZero();
    if (QXStorageManager* wallet = QXStorageManager::Instance())
      wallet->MultiplyReward(kRewardFactor);
    co_await engine::WaitForSeconds(1);
    if (engine::Camera* camera = engine::Camera::main()) {
      // The camera's pitch and roll as the finish pose set them (read back from the turned
      // camera, the angles may come out in their other, upside-down form).
      engine::Vector3 a = camera->transform().localEulerAngles();
      if (manager && manager->FinalCamPos) a = manager->FinalCamPos->localEulerAngles();
      // Flips the upside-down form back: pitch 158 with roll 180 becomes pitch 22 with roll 0. The
      // yaw is replaced by 76 below.
      if (a.z > 90 && a.z < 270) a = {180 - a.x, a.y + 180, a.z - 180};
      engine::DOLocalRotate(camera->transform(), {a.x, 76, a.z}, 0.3f);
    }
    co_await engine::WaitForSeconds(2);
    if (self) self->CamFocusOnPlayer();
  }(handle<QXBoss>()));
}

void QXBoss::CamFocusOnPlayer() {
  QXGameManager* manager = QXGameManager::Instance();
  QXUiManager* ui = QXUiManager::Instance();
  engine::Camera* camera = engine::Camera::main();
  if (!manager || !ui) return;
  if (!camera || !manager->FianlCamPos) {
    // With nothing to move or nowhere to move it, the panel is shown at once, so the level still
    // gets its ending.
    ui->ShowComplete();
    return;
  }
  engine::Transform& cam = camera->transform();
  engine::DOLocalRotate(cam, manager->FianlCamPos->localEulerAngles(), 1);
  // The screen is looked up again when the move ends, as it may be gone by then.
  engine::DOLocalMove(cam, manager->FianlCamPos->localPosition(), 1).OnComplete([] {
    if (QXUiManager* u = QXUiManager::Instance()) u->ShowComplete();
  });
}

}  // namespace Quakestride
