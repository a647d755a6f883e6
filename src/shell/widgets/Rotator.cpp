/*
 * Tweens the object's rotation by an offset and keeps the rotation from Awake for resets. IsLocal
 * must stay the same between that capture and a reset.
 */
#include "src/shell/widgets/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace MySDK {

void Rotator::Awake() {
  AnimatorBase::Awake();
  m_InitialRotation = IsLocal ? transform().localRotation() : transform().rotation();
}

void Rotator::StartAnimation() {
  AnimatorBase::StartAnimation();
  const engine::Vector3 start =
      IsLocal ? transform().localEulerAngles() : transform().eulerAngles();
  // The offset is added to the angles at this moment, not to the captured rotation: a start at 30
  // with an offset of 90 ends at 120.
  const engine::Vector3 end = start + FinalLocalRotation;
  // FastBeyond360 lets the tween turn through more than a full circle instead of taking the
  // shortest way, so an offset of 720 makes two turns.
  Play(IsLocal
           ? engine::DOLocalRotate(transform(), end, Duration, engine::RotateMode::FastBeyond360)
           : engine::DORotate(transform(), end, Duration, engine::RotateMode::FastBeyond360),
       false);
}

void Rotator::ResetValues() {
  StopAnimation();
  if (IsLocal)
    transform().setLocalRotation(m_InitialRotation);
  else
    transform().setRotation(m_InitialRotation);
}

}  // namespace MySDK
