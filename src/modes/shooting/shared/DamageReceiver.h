#pragma once

namespace Longsight {

// Something a blast can hurt besides the hunted creatures: a behaviour that takes the blast's
// "Damage" message (the blast's damage over its distance), on a collider's object or above it.
class DamageReceiver {
 public:
  virtual ~DamageReceiver() = default;
  virtual void Damage(float amount) = 0;
};

}  // namespace Longsight
