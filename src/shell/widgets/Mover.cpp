/*
 * Tweens the object's position from the point captured in Awake. IsLocal picks the space for
 * capture, tween and reset alike, so it must not change between them.
 */
#include "src/shell/widgets/Mover.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace MySDK {

void Mover::Awake() {
  AnimatorBase::Awake();
  m_InitialPosition = IsLocal ? transform().localPosition() : transform().position();
}

void Mover::StartAnimation() {
  AnimatorBase::StartAnimation();
  // Resetting before Play makes a repeated run start from the captured position, not from where
  // the last one stopped.
  ResetValues();
  m_IsPlaying = true;
  Play(IsLocal ? engine::DOLocalMove(transform(), FinalPosition, Duration)
               : engine::DOMove(transform(), FinalPosition, Duration));
}

void Mover::ResetValues() {
  StopAnimation();
  if (IsLocal)
    transform().setLocalPosition(m_InitialPosition);
  else
    transform().setPosition(m_InitialPosition);
}

}  // namespace MySDK
