/*
 * Runs the shared life cycle of a single tween: derived classes build it in StartAnimation and
 * hand it to Play, which applies the common settings and stores it for pausing and stopping.
 */
#include "src/shell/widgets/AnimatorBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace MySDK {

void AnimatorBase::Awake() {
  // Replaces any StartTime that was configured.
  if (RandomStartTime) StartTime = engine::Process::Current().random().Range(0.0f, 1.0f);
}

void AnimatorBase::OnEnable() {
  ResetValues();
  if (PlayOnEnable) StartAnimation();
}

void AnimatorBase::StartAnimation() {
  if (Tween.IsActive()) {
    // Completing before killing leaves the values at the tween's end, not partway.
    Tween.Complete();
    Tween.Kill();
  }
  m_IsPlaying = true;
}

void AnimatorBase::StopAnimation() {
  m_IsPlaying = false;
  if (Tween.IsActive()) {
    Tween.Complete();
    Tween.Kill();
  }
}

void AnimatorBase::RestartAnimation() {
  ResetValues();
  StartAnimation();
}

void AnimatorBase::PauseAnimation() {
  if (Tween.IsActive()) Tween.Pause();
}

void AnimatorBase::ContinueAnimation() {
  if (Tween.IsActive()) Tween.Play();
}

void AnimatorBase::Play(engine::Tween tween, bool relative) {
  tween.SetEase(Ease).SetTarget(gameObject());
  if (relative && IsRelative) tween.SetRelative(true);
  if (m_UsingLoops()) tween.SetLoops(LoopCount, LoopType);
  Tween = tween;
  // With Duration 2 and StartTime 0.25, playback begins 0.5 in.
  if (StartTime > 0 && StartTime < 1) Tween.Goto(StartTime * Duration, true);
}

}  // namespace MySDK
