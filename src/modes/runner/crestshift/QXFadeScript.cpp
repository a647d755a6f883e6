/*
 * Shows a death in two steps: the manager's warning shakes the camera and tints the screen image,
 * and after kFailAfter seconds the level is reported as failed. The image starts at alpha 0 and
 * keeps its own colour throughout; only alpha is changed.
 */
#include "src/modes/runner/crestshift/QXFadeScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "src/modes/runner/crestshift/QXGameManager.h"

namespace Quakestride {

void QXFadeScript::Start() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    engine::Color c = image->color();
    c.a = 0;
    image->setColor(c);
  }
  if (QXGameManager* manager = QXGameManager::Instance())
    listener_ = manager->OnWarningEvent.AddListener([self = handle<QXFadeScript>()] {
      if (self) self->Enable();
    });
}

void QXFadeScript::OnDestroy() {
  if (QXGameManager* manager = QXGameManager::Instance())
    manager->OnWarningEvent.RemoveListener(listener_);
}

void QXFadeScript::Enable() {
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.2f, 3, 10, 90);
  if (auto* image = gameObject().GetComponent<engine::Image>()) {
    engine::Color c = image->color();
    c.a = 0.55f;
    image->setColor(c);
  }
  StartCoroutine([]() -> engine::Routine {
    co_await engine::WaitForSeconds(kFailAfter);
    // The manager is looked up again after the wait, since the scene may have gone by then. If the
    // level was won in the meantime, LevelFail returns without effect.
    if (QXGameManager* manager = QXGameManager::Instance()) manager->LevelFail();
  }());
}

}  // namespace Quakestride
