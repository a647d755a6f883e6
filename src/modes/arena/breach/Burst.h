#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace Reefgulp {

// A short burst of beads flying out from a point in the side view's plane and shrinking away: the
// rounds' bite, splash, evolution and death effects. The beads spread evenly round the point (no
// random draws, so an effect never changes a round's draws) and the burst's object goes when they
// are gone.
class Burst : public engine::Behaviour {
 public:
  struct Look {
    engine::Color color;
    int beads = 8;
    float speed = 8;  // units a second outwards
    float size = 0.5f;
    float seconds = 0.6f;
    float rise = 0;  // units a second upwards on top (splashes rise, blood sinks)
  };
  static const Look kBite, kSplash, kEvolve, kDeath, kHeal;

  static void Spawn(const engine::Vector3& at, const Look& look);

  void Update() override;

 private:
  Look look_;
  float age_ = 0;
  std::vector<engine::Vector3> velocities_;
};

}  // namespace Reefgulp
