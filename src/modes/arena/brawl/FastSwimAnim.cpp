/*
 * Sets the animator to double speed while startPanic is on and to normal speed otherwise, writing
 * it every frame, so a speed set elsewhere lasts only until the next Update.
 */
#include "src/modes/arena/brawl/FastSwimAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace Tidebrawl {

void FastSwimAnim::Awake() {
  if (!anim)
    if (auto* found = gameObject().GetComponentInChildren<engine::Animator>(true))
      anim = found->handle<engine::Animator>();
}

void FastSwimAnim::Panic() {
  if (anim) anim->setSpeed(2);
}

void FastSwimAnim::Normal() {
  if (anim) anim->setSpeed(1);
}

void FastSwimAnim::Update() {
  if (startPanic)
    Panic();
  else
    Normal();
}

}  // namespace Tidebrawl
