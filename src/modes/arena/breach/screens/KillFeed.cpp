/*
 * Shows a kill message by driving a canvas group's opacity from a coroutine. An update writes the
 * names and restarts the fade from transparent, and routine_ holds the running coroutine's id, or
 * 0 when there is none.
 */
#include "src/modes/arena/breach/screens/KillFeed.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Reefgulp {

void KillFeed::Start() {
  if (auto* group = canvasGroup.get()) group->setAlpha(0);
}

void KillFeed::UpdateKillFeed(const std::string& killer, const std::string& killed) {
  if (auto* t = killerTxt.get()) t->setText(killer);
  if (auto* t = killedTxt.get()) t->setText(killed);
  // Two running fades would both write the alpha, so the old one stops first.
  if (routine_ != 0) StopCoroutine(routine_);
  routine_ = StartCoroutine(Show());
}

engine::Routine KillFeed::Show() {
  auto fade = [this](float from, float to, float seconds) -> engine::Routine {
    for (float t = 0; t < seconds;) {
      // Time advances before the alpha is set, and the ratio is capped at 1, so the last step
      // lands exactly on the target value.
      t += engine::Process::Current().clock().deltaTime();
      if (auto* group = canvasGroup.get())
        group->setAlpha(from + (to - from) * std::min(1.0f, t / seconds));
      co_await engine::NextFrame();
    }
  };
  co_await fade(0, 1, kFadeIn);
  co_await engine::WaitForSeconds(kHold);
  co_await fade(1, 0, kFadeOut);
  routine_ = 0;
}

}  // namespace Reefgulp
