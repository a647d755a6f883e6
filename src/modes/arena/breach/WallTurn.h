#pragma once

#include <functional>

namespace engine {
class Behaviour;
}

namespace Reefgulp {

// The turn of a shark at a "Wall", as both rounds' sharks make it: it swings round to face +z in
// half a second, and half a second after that `done` resets its steering. The shark keeps its own
// flag of a running turn and ignores walls while it is set.
class WallTurn {
 public:
  static constexpr float kSeconds = 0.5f;

  static void Start(engine::Behaviour& shark, std::function<void()> done);
};

}  // namespace Reefgulp
