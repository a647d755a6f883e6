/*
 * Steps through a fixed table in a coroutine on the shark, showing either the model or the
 * skeleton.
 */
#include "src/modes/arena/breach/ShockFlicker.h"

#include "engine/core/GameObject.h"

namespace Reefgulp {

bool ShockFlicker::ModelShownAt(int i) {
  static constexpr bool kModel[kSteps] = {false, true,  false, true,  false, true,
                                          true,  false, true,  false, true};
  return i >= 0 && i < kSteps ? kModel[i] : true;
}

void ShockFlicker::Start(engine::Behaviour& shark, engine::Handle<engine::GameObject> model,
                         engine::Handle<engine::GameObject> skeleton, float interval) {
  if (!model.get() || !skeleton.get()) return;
  // The handles are parameters, not captures, so the coroutine keeps its own copies after the
  // temporary lambda is gone.
  shark.StartCoroutine([](engine::Handle<engine::GameObject> m,
                          engine::Handle<engine::GameObject> s, float step) -> engine::Routine {
    for (int i = 0; i < kSteps; ++i) {
      const bool shown = ModelShownAt(i);
      if (auto* o = m.get()) o->SetActive(shown);
      if (auto* o = s.get()) o->SetActive(!shown);
      // Eleven steps need ten waits: at 0.13 s the flicker lasts about 1.3 s.
      if (i + 1 < kSteps) co_await engine::WaitForSeconds(step);
    }
  }(model, skeleton, interval));
}

}  // namespace Reefgulp
