#pragma once

#include <functional>
#include <string>

namespace db {

// A step of play whose writes belong together, such as a reward's mark (a preference: spin used,
// key spent, step claimed) and its payment (wallet and creature rows): run in one transaction of
// the player connection, which the preference file shares, so a stop anywhere in it keeps all of
// it or nothing.
class PlayerStep {
 public:
  // Runs `step` in one transaction (a savepoint inside one already open) and commits it when the
  // step returns true. It is rolled back when the step returns false (it declined), throws, or a
  // storage fault of the run was raised while it ran; then nothing of it is kept, the run's wallet
  // and creatures are read again, a storage error is raised as a fault ("`what` <file> ..."), and
  // the answer is false: the caller shows nothing as paid. Before the run has opened its databases
  // the step just runs (it can only write preferences then).
  static bool Run(const std::string& what, const std::function<bool()>& step);
};

}  // namespace db
