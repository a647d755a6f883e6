/*
 * Ends a mine by deactivating its object, without destroying it.
 */
#include "src/modes/runner/fishrun/Mine.h"

#include "engine/core/GameObject.h"

namespace Quakestride {

void Mine::Explode() {
  gameObject().SetActive(false);
}

}  // namespace Quakestride
