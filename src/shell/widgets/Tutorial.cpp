/*
 * Starts one endless tween on the object's RectTransform, reading and writing its anchored y
 * through a handle; without that component nothing starts.
 */
#include "src/shell/widgets/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"

namespace CommonScripts {

void Tutorial::Start() {
  engine::RectTransform* rect = gameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  rectTransform = rect->handle<engine::RectTransform>();
  pos = rect->anchoredPosition();
  auto target = rectTransform;
  // Both callbacks outlive Start, so they hold a handle and test it on each call.
  engine::DOTween::To([target] { return target ? target->anchoredPosition().y : 0.0f; },
                      [target](float y) {
                        if (target) target->setAnchoredY(y);
                      },
                      -70.0f, 1.0f)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(gameObject());
}

}  // namespace CommonScripts
