/*
 * Registers the menu and the chase by name and build index, each with the ChaseScene function that
 * builds it.
 */
#include "src/modes/shooting/carchase/ChaseSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/carchase/ChaseScene.h"

namespace Roadrush {

void ChaseSetup::Register(engine::SceneManager& scenes) {
  scenes.Register(kMenuScene, kMenuBuildIndex, ChaseScene::BuildMenu);
  scenes.Register(kChaseScene, kChaseBuildIndex, ChaseScene::BuildChase);
}

}  // namespace Roadrush
