/*
 * Start launches a coroutine that waits kSeconds and then deactivates the object, which is hidden
 * but not destroyed.
 */
#include "src/modes/runner/tallyhorde/destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace {

engine::Routine HideLater(engine::GameObject& obj) {
  co_await engine::WaitForSecondsRealtime(destroy::kSeconds);
  obj.SetActive(false);
}

}  // namespace

void destroy::Start() {
  StartCoroutine(HideLater(gameObject()));
}
