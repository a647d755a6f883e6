/*
 * Adds a fixed angle per frame, so the spin speeds up with the frame rate.
 */
#include "src/modes/arena/brawl/Rotator.h"

#include "engine/core/Transform.h"

namespace Tidebrawl {

void Rotator::Update() {
  transform().Rotate({0, 0, roationSpeed});
}

}  // namespace Tidebrawl
