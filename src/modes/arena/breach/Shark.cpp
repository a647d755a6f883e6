/*
 * Finds the form's animator on its own object; without one the handle stays unchanged.
 */
#include "src/modes/arena/breach/Shark.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace Reefgulp {

void Shark::Awake() {
  if (auto* a = gameObject().GetComponent<engine::Animator>())
    animator = a->handle<engine::Animator>();
}

}  // namespace Reefgulp
