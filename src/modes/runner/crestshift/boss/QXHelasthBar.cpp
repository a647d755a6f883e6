/*
 * Reads Current every frame, so the fighters just change the number; a Maximum of 0 skips the
 * division.
 */
#include "src/modes/runner/crestshift/boss/QXHelasthBar.h"

#include "engine/ui/Image.h"

namespace Quakestride {

void QXHelasthBar::Update() {
  if (FillBar && Maximum > 0) FillBar->setFillAmount(Current / static_cast<float>(Maximum));
}

}  // namespace Quakestride
