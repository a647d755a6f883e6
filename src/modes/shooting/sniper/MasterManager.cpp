/*
 * Registers the scene's hub, hides the waypoint meshes and answers lookups through handles that
 * may be empty. A missed shot passes from the lookout through here to the LevelManager. The
 * component getters give null when their object or component is absent, so callers must test them.
 */
#include "src/modes/shooting/sniper/MasterManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/shop/trial/CreatureTrial.h"

namespace Longsight {

MasterManager* MasterManager::Instance() {
  return core::SceneInstance<MasterManager>::Get();
}

void MasterManager::Awake() {
  core::SceneInstance<MasterManager>::SetFirst(*this);
  // The waypoints are places, not things to see.
  for (auto* list : {&waypoints, &waypointsCloseRange})
    for (auto& point : *list)
      if (point)
        if (auto* view = point->gameObject().GetComponent<engine::MeshView>())
          view->enabled = false;
}

void MasterManager::OnDestroy() {
  core::SceneInstance<MasterManager>::Clear(*this);
}

void MasterManager::OnApplicationQuit() {
  CreatureTrial::End();
}

void MasterManager::OnPlayerMiss() {
  if (LevelManager* levels = levelManager.get()) levels->PlayerMissed();
}

MyProductList& MasterManager::myProductList() {
  // Lives in a process-wide singleton, so kills recorded in one scene are still there in the next.
  return core::ProcessSingleton<MyProductList>::Get();
}

PlayerController* MasterManager::playerController() const {
  return player ? player->GetComponent<PlayerController>() : nullptr;
}

engine::Camera* MasterManager::mainCameraComponent() const {
  return mainCamera ? mainCamera->GetComponent<engine::Camera>() : nullptr;
}

void MasterManager::ShowEnvironment(int index) {
  const int count = static_cast<int>(environmentList.size());
  // An empty list is handled apart because std::clamp needs its upper bound to be no less than 0.
  // With 3 environments, index 5 shows number 2.
  randomEnvNo = count == 0 ? 0 : std::clamp(index, 0, count - 1);
  for (int i = 0; i < count; ++i)
    if (auto& env = environmentList[static_cast<std::size_t>(i)]) env->SetActive(i == randomEnvNo);
}

}  // namespace Longsight
