/*
 * Uses an empty tween from 0 to 1 as a timer whose completion destroys the object if its handle
 * still resolves.
 */
#include "src/modes/shooting/shared/DestroyAfter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Longsight {

void DestroyAfter(engine::GameObject& obj, float seconds) {
  auto ref = obj.handle<engine::GameObject>();
  engine::DOValue(0, 1, seconds, [](float) {}).OnComplete([ref] {
    if (ref) engine::GameObject::Destroy(*ref);
  });
}

}  // namespace Longsight
