#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}  // namespace engine

namespace Reefgulp {

// The match-making overlay over the round's first seconds: "MatchMaking..." for 2 s, "MatchFound"
// for 1 s, then it hides itself. The round does not wait for it.
class FakeMatchMaking : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> matchTxt;

  void Start() override;

 private:
  engine::Routine MatchMakingRoutine();
};

}  // namespace Reefgulp
