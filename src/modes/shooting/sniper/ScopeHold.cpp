/*
 * Turns one finger's touch into aim angles and a single action on release. TouchBegan must come
 * before TouchHeld, which measures drag from the last stored position. An open zoom outlasts
 * firing and cancelling, until ScopeOutFinished clears it.
 */
#include "src/modes/shooting/sniper/ScopeHold.h"

#include <algorithm>

namespace Longsight {

namespace {
// Frame times summed in float fall a hair short of a whole second held for a second of frames.
constexpr float kHoldEpsilon = 1e-4f;
}  // namespace

bool ScopeHold::InputLive(bool isGameStarted, bool isGameOver, bool isOnSlider, int touchCount) {
  return isGameStarted && !isGameOver && !isOnSlider && touchCount == 1;
}

void ScopeHold::ScopedIn() {
  aimTimeCounter_ = 0;
  isScopedIn_ = true;
  cancelFire_ = false;
}

void ScopeHold::CancelFire() {
  cancelFire_ = true;
  isScopedIn_ = false;
}

void ScopeHold::Reset() {
  CancelFire();
}

void ScopeHold::TouchBegan(const engine::Vector2& position) {
  lastPos_ = position;
}

void ScopeHold::TouchHeld(const engine::Vector2& position, float deltaTime) {
  aimTimeCounter_ += deltaTime;
  engine::Vector2 delta = position - lastPos_;
  // Pitch moves against the drag's y: 10 pixels over a 0.02 s frame take off 2 * 10 * 0.02 = 0.4
  // degrees, within the limits.
  rotX_ = std::clamp(rotX_ - kSpeed * delta.y * deltaTime, kMinRotX, kMaxRotX);
  rotY_ = std::clamp(rotY_ + delta.x * kSpeed * deltaTime, kMinRotY, kMaxRotY);
  lastPos_ = position;
}

ScopeAction ScopeHold::TouchEnded(int snipeScopeController) {
  ScopeAction action = ScopeAction::None;
  if (!cancelFire_ && isScopedIn_) {
    // The zoom test comes first, so lifting the finger after a long drag in the manual zoom does
    // not fire.
    if (!zoomedScope_ && aimTimeCounter_ + kHoldEpsilon >= kMinAimTimeToShoot) {
      isScopedIn_ = false;
      action = ScopeAction::Fire;
    } else if (snipeScopeController != 0) {
      cancelFire_ = true;
      isScopedIn_ = false;
      action = ScopeAction::Cancel;
    } else if (!zoomedScope_) {
      zoomedScope_ = true;
      action = ScopeAction::OpenZoom;
    }
  }
  // A cancel covers only the current touch.
  cancelFire_ = false;
  return action;
}

ScopeAction ScopeHold::Shoot() {
  cancelFire_ = false;
  if (!isScopedIn_) return ScopeAction::None;
  isScopedIn_ = false;
  return ScopeAction::Fire;
}

}  // namespace Longsight
