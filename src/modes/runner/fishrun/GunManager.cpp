/*
 * Switches every gun off and then the chosen one on; an index outside the list leaves all off.
 */
#include "src/modes/runner/fishrun/GunManager.h"

namespace Quakestride {

void GunManager::ReturnActivatedGun(int index) {
  for (auto& gun : guns)
    if (gun) gun->SetActive(false);
  if (index >= 0 && index < static_cast<int>(guns.size()) && guns[static_cast<std::size_t>(index)])
    guns[static_cast<std::size_t>(index)]->SetActive(true);
}

}  // namespace Quakestride
