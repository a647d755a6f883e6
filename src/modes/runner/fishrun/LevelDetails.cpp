/*
 * Fires the manager's under-water event at the start of a level that has the flag set.
 */
#include "src/modes/runner/fishrun/LevelDetails.h"

#include "src/modes/runner/fishrun/GameManager.h"

namespace Quakestride {

void LevelDetails::Start() {
  if (!UnderWater) return;
  if (GameManager* manager = GameManager::Instance()) manager->UnderWaterEffect();
}

}  // namespace Quakestride
