/*
 * Waits removeAfterTime seconds in a coroutine begun at Start, then switches the object off or
 * destroys it.
 */
#include "src/modes/shooting/carchase/Deactivator.h"

#include "engine/core/GameObject.h"

namespace Roadrush {

void Deactivator::Start() {
  StartCoroutine(Later());
}

engine::Routine Deactivator::Later() {
  co_await engine::WaitForSeconds(removeAfterTime);
  if (deactivate)
    gameObject().SetActive(false);
  else
    engine::GameObject::Destroy(gameObject());
}

}  // namespace Roadrush
