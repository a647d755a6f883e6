#include "src/modes/arena/brawl/Rotator.h"

#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

namespace Tidebrawl {

void Rotator::Update() {
  // By frame time, so that the spin looks the same at any frame rate.
  const float degrees = roationSpeed * engine::Process::Current().clock().deltaTime();
  transform().Rotate({0, 0, degrees});
}

}  // namespace Tidebrawl
