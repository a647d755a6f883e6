/*
 * Bursts the rock on the first call; the flag is set beforehand, so later calls do nothing.
 */
#include "src/modes/runner/crestshift/QXRock.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/modes/runner/crestshift/QXWall.h"

namespace Quakestride {

void QXRock::EnableRb() {
  if (broken_) return;
  broken_ = true;
  QXWall::Burst(transform(), Force * 0.25f);
}

}  // namespace Quakestride
