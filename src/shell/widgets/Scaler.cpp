/*
 * Tweens the local scale to a final size and keeps the scale from Awake, which resets restore
 * whatever InitialScale says.
 */
#include "src/shell/widgets/Scaler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace MySDK {

void Scaler::Awake() {
  AnimatorBase::Awake();
  m_InitialScale = transform().localScale();
}

void Scaler::StartAnimation() {
  AnimatorBase::StartAnimation();
  // Without the flag the tween starts from the object's present scale, such as the end of an
  // earlier run.
  if (SetInitialScaleStart) transform().setLocalScale(InitialScale);
  Play(engine::DOScale(transform(), FinalScale, Duration).SetUpdate(UpdateFrameIndependant));
}

void Scaler::ResetValues() {
  StopAnimation();
  transform().setLocalScale(m_InitialScale);
}

}  // namespace MySDK
