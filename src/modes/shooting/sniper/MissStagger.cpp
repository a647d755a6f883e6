/*
 * Builds each wait from a running sum: draws 3 and 2 give 5, 8, 10.
 */
#include "src/modes/shooting/sniper/MissStagger.h"

namespace Longsight {

float MissStagger::NextWaitTime(engine::Random& random) {
  float wait = kFirstWait + sum_;
  sum_ += static_cast<float>(random.Range(2, 5));
  return wait;
}

}  // namespace Longsight
