/*
 * Ends a level at its end line: a trigger tagged "EndIt" marks the level won, shakes the camera,
 * tips the pivot and shows the completion panel after a wait. The manager's LevelWon decides
 * whether this runs at all, so a second touch or a level already lost changes nothing.
 */
#include "src/modes/runner/crestshift/QXEndDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/screens/QXUiManager.h"

namespace Quakestride {

void QXEndDetector::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("EndIt")) EnableEndUi();
}

void QXEndDetector::EnableEndUi() {
  QXGameManager* manager = QXGameManager::Instance();
  if (!manager || !manager->LevelWon()) return;
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 1, 0.1f, 10, 90);
  if (engine::GameObject* pivot = manager->PivotParent.get()) {
    if (pivot->transform().childCount() > 1)
      pivot->transform().children()[1]->SetParent(nullptr, true);
    engine::DOLocalRotate(pivot->transform(), {-40, -20, 20}, 0.3f);
  }
  if (QXUiManager* ui = QXUiManager::Instance()) ui->SetTapFast(false);
  // The coroutine captures nothing, because the lambda is a temporary that is gone before the wait
  // ends; the UI is looked up afterwards instead.
  StartCoroutine([]() -> engine::Routine {
    co_await engine::WaitForSeconds(0.7f);
    if (QXUiManager* ui = QXUiManager::Instance()) ui->ShowComplete();
  }());
}

}  // namespace Quakestride
