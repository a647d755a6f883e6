#pragma once

namespace Longsight {

// A creature a blast throws away and kills: a behaviour on one of its colliders tagged "Player"
// or above it. Each mode's creatures say how they take the blast.
class BlastTarget {
 public:
  virtual ~BlastTarget() = default;
  // A creature already down is left alone.
  virtual bool IsDown() const = 0;
  virtual void TakeBlast() = 0;
};

}  // namespace Longsight
