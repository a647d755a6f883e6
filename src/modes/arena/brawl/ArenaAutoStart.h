#pragma once

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// Starts a match on its first frame (the stand-alone arena scene): the home hub's map rule, or the
// map given.
class ArenaAutoStart : public engine::Behaviour {
 public:
  int mapIndex = -1;  // -1: the map the home hub's Play would pick
  void Start() override;
};

}  // namespace Tidebrawl
