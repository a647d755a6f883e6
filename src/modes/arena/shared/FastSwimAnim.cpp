#include "src/modes/arena/shared/FastSwimAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace Tidebrawl {

void FastSwimAnim::Awake() {
  if (!anim)
    if (auto* found = gameObject().GetComponentInChildren<engine::Animator>(true))
      anim = found->handle<engine::Animator>();
}

void FastSwimAnim::Panic() {
  Play(2);
}

void FastSwimAnim::Normal() {
  Play(1);
}

void FastSwimAnim::Play(float speed) {
  // Only this sets a swimmer's animator speed: once set on this animator, the same speed again
  // changes nothing, and the animator is not even looked at.
  if (anim == playedOn_ && speed == playedSpeed_) return;
  engine::Animator* animator = anim.get();
  if (!animator) return;
  animator->setSpeed(speed);
  playedOn_ = anim;
  playedSpeed_ = speed;
}

void FastSwimAnim::Update() {
  if (startPanic)
    Panic();
  else
    Normal();
}

}  // namespace Tidebrawl
