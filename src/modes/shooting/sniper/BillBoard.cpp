/*
 * Turns the label once per frame, after the Update calls, and leaves its rotation alone while
 * there is no hub or main camera.
 */
#include "src/modes/shooting/sniper/BillBoard.h"

#include "engine/core/GameObject.h"
#include "src/modes/shooting/sniper/MasterManager.h"

namespace Longsight {

void BillBoard::LateUpdate() {
  MasterManager* hub = MasterManager::Instance();
  if (!hub || !hub->mainCamera) return;
  transform().LookAt(hub->mainCamera->transform().position() + engine::Vector3{0, 0, 180});
}

}  // namespace Longsight
