/*
 * Answers with the numbers given at construction, which never change afterwards.
 */
#pragma once

#include "src/modes/arena/brawl/CreatureRoster.h"

namespace Tidebrawl {

// Fixed levels (tests, benchmarks and the stand-alone arena scene).
class FixedCreatureRoster final : public CreatureRoster {
 public:
  // The running level comes first and the maximum second; both are ints, so the compiler accepts
  // them swapped.
  FixedCreatureRoster(int runningLevel, int maxLevel, int productId = 2808)
      : running_(runningLevel), max_(maxLevel), productId_(productId) {}
  int GetMaxProductLevel() const override { return max_; }
  int GetRunningProductLevel() const override { return running_; }
  int GetRunningProductId() const override { return productId_; }

 private:
  int running_;
  int max_;
  int productId_;
};

}  // namespace Tidebrawl
