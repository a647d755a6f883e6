#pragma once

#include "engine/core/Random.h"

namespace Longsight {

// Spreads the targets' return fire after a missed shot: walking the level's live targets in order,
// the first waits 5 s between its shots, each next one 2 to 4 s longer than the one before.
class MissStagger {
 public:
  static constexpr float kFirstWait = 5;

  // The shot interval of the next live target in the walk.
  float NextWaitTime(engine::Random& random);

 private:
  float sum_ = 0;
};

}  // namespace Longsight
