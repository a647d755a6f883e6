#pragma once

#include "engine/core/Behaviour.h"

namespace Reefgulp {

// The mark of a heart floating in the sea: its object carries the tag "HealthPickUp", and the
// player's shark touching it gains one heart (Player::HealthPickUp).
class HealthPickUp : public engine::Behaviour {
 public:
  static constexpr const char* kTag = "HealthPickUp";
};

}  // namespace Reefgulp
