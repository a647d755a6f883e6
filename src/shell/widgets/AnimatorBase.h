#pragma once

#include "engine/core/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace MySDK {

// The base of the tween animators a scene places on its objects: whenever the object becomes
// active the values are reset and, with PlayOnEnable, the tween starts (0 < StartTime < 1 starts it
// that fraction of Duration in); whenever it becomes inactive the tween completes and is killed.
class AnimatorBase : public engine::Behaviour {
 public:
  static constexpr int k_NoId = -9999;

  bool m_IsPlaying = false;
  engine::Tween Tween;
  bool PlayOnEnable = false;
  bool RandomStartTime = false;
  float StartTime = 0;
  int Id = k_NoId;
  bool UseId = false;
  float Duration = 1;
  engine::Ease Ease = engine::Ease::Linear;
  bool IsRelative = false;
  engine::UpdateType UpdateType = engine::UpdateType::Normal;
  bool UpdateFrameIndependant = false;
  int LoopCount = 0;
  engine::LoopType LoopType = engine::LoopType::Restart;

  bool m_UsingLoops() const { return LoopCount > 0 || LoopCount == -1; }

  void Awake() override;
  void Start() override { SetRestartAction(); }
  void OnEnable() override;
  void OnDisable() override { StopAnimation(); }

  virtual void SetRestartAction() {}
  virtual void OnGameReset() {}
  virtual void ResetValues() { StopAnimation(); }
  virtual void StartAnimation();
  virtual void StopAnimation();
  void RestartAnimation();
  void PauseAnimation();
  void ContinueAnimation();
  void SetId(int) {}

 protected:
  // A member's tween, built after the base start; relative mode is applied when `relative`.
  void Play(engine::Tween tween, bool relative = true);
};

}  // namespace MySDK
