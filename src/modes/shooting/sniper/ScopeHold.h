#pragma once

#include "engine/math/Vector2.h"

namespace Longsight {

// What a release of the finger, or the shoot button, asks of the lookout.
enum class ScopeAction {
  None,      // nothing to do
  Fire,      // scope out and fire (no shot when the attempt is over)
  Cancel,    // scope out without a shot
  OpenZoom,  // open the manual zoom (33 degrees, shoot button and zoom slider)
};

// The Sniper lookout's touch: the finger turns the lookout, and a hold through the scope fires on
// release. A hold of at least 1 s since the scope went up fires; a shorter one opens the manual
// zoom (or, with the remote "SnipeScopeController" not 0, cancels the scope), after which only the
// shoot button fires.
class ScopeHold {
 public:
  static constexpr float kMinAimTimeToShoot = 1;
  static constexpr float kSpeed = 2;  // degrees per pixel of drag per second of frame time
  static constexpr float kMinRotX = -25, kMaxRotX = 15;
  static constexpr float kMinRotY = -50, kMaxRotY = 50;

  // The lookout reads the finger only during an attempt, off the zoom slider, with one finger down.
  static bool InputLive(bool isGameStarted, bool isGameOver, bool isOnSlider, int touchCount);

  // The scope button: the scope goes up and the hold starts counting.
  void ScopedIn();
  // The HUD's cancel: the scope goes down without a shot.
  void CancelFire();
  // The player's creature is (re)loaded: the scope goes down without a shot.
  void Reset();

  void TouchBegan(const engine::Vector2& position);
  // The finger held for a frame at `position`: the hold counts and the lookout turns.
  void TouchHeld(const engine::Vector2& position, float deltaTime);
  ScopeAction TouchEnded(int snipeScopeController);
  // The manual zoom's shoot button.
  ScopeAction Shoot();
  // The scope-out field-of-view tween has ended.
  void ScopeOutFinished() { zoomedScope_ = false; }

  bool isScopedIn() const { return isScopedIn_; }
  bool zoomedScope() const { return zoomedScope_; }
  bool cancelFire() const { return cancelFire_; }
  float aimTimeCounter() const { return aimTimeCounter_; }
  float rotX() const { return rotX_; }  // camera pitch
  float rotY() const { return rotY_; }  // lookout yaw

 private:
  bool isScopedIn_ = false;
  bool cancelFire_ = false;
  bool zoomedScope_ = false;
  float aimTimeCounter_ = 0;
  float rotX_ = 0;
  float rotY_ = 0;
  engine::Vector2 lastPos_;
};

}  // namespace Longsight
