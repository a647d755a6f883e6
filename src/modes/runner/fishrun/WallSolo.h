#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Quakestride {

// Marks a solid wall of the road: the creature dies on it.
class WallSolo : public engine::Behaviour {};

}  // namespace Quakestride
