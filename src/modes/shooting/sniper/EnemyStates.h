#pragma once

namespace Longsight {

// How a Sniper target reacts to the player's missed shots; it only ever rises, one step per miss.
enum class EnemyStates { UnAlerted = 0, Alerted = 1, Attacking = 2 };

// The size class of a target; the level set-up makes every target Big.
enum class AnimalType { Big = 0, Small = 1 };

}  // namespace Longsight
