#pragma once

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// A marker behaviour on the arena's screen objects; it does nothing.
class GameUI : public engine::Behaviour {};

}  // namespace Tidebrawl
