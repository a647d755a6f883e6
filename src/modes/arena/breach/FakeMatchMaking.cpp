/*
 * Runs a timed coroutine that changes a label twice and, three seconds in, switches off its own
 * object.
 */
#include "src/modes/arena/breach/FakeMatchMaking.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Reefgulp {

void FakeMatchMaking::Start() {
  StartCoroutine(MatchMakingRoutine());
}

engine::Routine FakeMatchMaking::MatchMakingRoutine() {
  if (auto* t = matchTxt.get()) t->setText("MatchMaking...");
  co_await engine::WaitForSeconds(2.0f);
  // The handle is read again, since the label may be gone after the wait.
  if (auto* t = matchTxt.get()) t->setText("MatchFound");
  co_await engine::WaitForSeconds(1.0f);
  gameObject().SetActive(false);
}

}  // namespace Reefgulp
