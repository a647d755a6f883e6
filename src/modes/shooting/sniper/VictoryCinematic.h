#pragma once

namespace Longsight {

class PlayerController;

// The lookout's salute after a win: the creature rises, turns and fires, a crown falls on it and
// it spins, while the device vibrates; at its end (5.5 s) the analytics' Sniper level moves on.
class VictoryCinematic {
 public:
  static constexpr float kSeconds = 5.5f;
  static void Play(PlayerController& player);
};

}  // namespace Longsight
