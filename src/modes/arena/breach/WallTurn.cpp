/*
 * Chains a rotation tween and an equal wait run by the shark itself; a shark gone by the tween's
 * end gets no wait and no `done`.
 */
#include "src/modes/arena/breach/WallTurn.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace Reefgulp {

void WallTurn::Start(engine::Behaviour& shark, std::function<void()> done) {
  auto self = shark.handle<engine::Behaviour>();
  engine::DORotate(shark.transform(), {0, 0, 0}, kSeconds).OnComplete([self, done] {
    if (engine::Behaviour* owner = self.get())
      owner->StartCoroutine([](std::function<void()> reset) -> engine::Routine {
        co_await engine::WaitForSeconds(kSeconds);
        if (reset) reset();
      }(done));
  });
}

}  // namespace Reefgulp
