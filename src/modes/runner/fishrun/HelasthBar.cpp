/*
 * Starts the bar full and copies the health ratio to the image on each update, skipping a zero
 * maximum.
 */
#include "src/modes/runner/fishrun/HelasthBar.h"

#include "engine/ui/Image.h"

namespace Quakestride {

void HelasthBar::Start() {
  Maximum = 100;
  Current = 100;
}

void HelasthBar::Update() {
  if (FillBar && Maximum > 0) FillBar->setFillAmount(Current / static_cast<float>(Maximum));
}

}  // namespace Quakestride
