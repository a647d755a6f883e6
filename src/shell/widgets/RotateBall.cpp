/*
 * Applies one fixed turn per frame, so 2 degrees at 60 fps makes 120 a second.
 */
#include "src/shell/widgets/RotateBall.h"

#include "engine/core/Transform.h"

void RotateBall::Update() {
  transform().Rotate({0, speed, 0}, true);
}
