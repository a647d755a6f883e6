#include "app/AppScenes.h"

#include "app/EngineTestScene.h"
#include "engine/scene/SceneManager.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kEngineTestScene, 0, BuildEngineTestScene);
}

std::string StartScene() {
  return kEngineTestScene;
}

}  // namespace app
