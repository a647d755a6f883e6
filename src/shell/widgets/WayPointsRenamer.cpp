/*
 * Numbers the direct children from 0 in child order; deeper descendants keep their names.
 */
#include "src/shell/widgets/WayPointsRenamer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void WayPointsRenamer::Start() {
  int index = 0;
  for (engine::Transform* child : transform().children())
    child->gameObject().setName(WpName + "-" + std::to_string(index++));
}
