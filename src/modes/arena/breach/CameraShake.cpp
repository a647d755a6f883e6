/*
 * Rocks the camera by the sum of its running shakes. ShakeOnce queues a shake, and LateUpdate ages
 * them all, adds their sine swings and applies the total on top of the stored rest rotation, so
 * the swings don't pile up from frame to frame.
 */
#include "src/modes/arena/breach/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace Reefgulp {

void CameraShake::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  if (!isActiveAndEnabled() || magnitude <= 0) return;
  // Only the first shake stores the rest rotation; with others running, the current rotation is
  // already rocked.
  if (shakes_.empty()) rest_ = transform().localRotation();
  shakes_.push_back(
      {magnitude, std::max(0.0f, roughness), std::max(0.0f, fadeIn), std::max(0.0f, fadeOut)});
}

float CameraShake::Envelope(const Shake& s) {
  // A fade-in of 0 never gets here, so nothing is divided by zero. With fades of 0.2 and 1, age
  // 0.7 gives 0.5.
  if (s.age < s.fadeIn) return s.age / s.fadeIn;
  if (s.fadeOut <= 0) return 0;
  return 1 - (s.age - s.fadeIn) / s.fadeOut;
}

void CameraShake::LateUpdate() {
  if (shakes_.empty()) return;
  const float dt = engine::Process::Current().clock().deltaTime();
  engine::Vector3 angles{};
  for (Shake& s : shakes_) {
    s.age += dt;
    const float amount = s.magnitude * std::max(0.0f, Envelope(s));
    const float t = s.age * (1 + s.roughness) * 6;
    angles = angles + engine::Vector3(std::sin(t * 1.3f), std::sin(t * 1.7f + 1), 0) * amount;
  }
  // The age test keeps a new shake whose envelope is still 0 because no time has passed.
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn && Envelope(s) <= 0; });
  if (shakes_.empty()) {
    Rest();
    return;
  }
  transform().setLocalRotation(rest_ * engine::Quaternion::Euler(angles));
}

void CameraShake::OnDisable() {
  if (shakes_.empty()) return;
  shakes_.clear();
  Rest();
}

void CameraShake::Rest() {
  transform().setLocalRotation(rest_);
}

}  // namespace Reefgulp
