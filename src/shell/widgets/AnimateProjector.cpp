/*
 * Steps a projector's shadow texture through a list of frames with an endless coroutine.
 */
#include "src/shell/widgets/AnimateProjector.h"

#include "engine/core/GameObject.h"
#include "src/shell/widgets/MaterialBlock.h"

void AnimateProjector::Start() {
  if (frames.empty()) return;
  MaterialBlock::On(gameObject()).textures["_ShadowTex"] = frames.front();
  if (fps > 0) StartCoroutine(Cycle());  // no frame rate: the first frame stays
}

engine::Routine AnimateProjector::Cycle() {
  std::size_t frame = 0;
  for (;;) {
    co_await engine::WaitForSeconds(1.0f / fps);
    // Three frames run 0, 1, 2, 0; Start's empty check keeps the divisor above zero.
    frame = (frame + 1) % frames.size();
    MaterialBlock::On(gameObject()).textures["_ShadowTex"] = frames[frame];
  }
}
