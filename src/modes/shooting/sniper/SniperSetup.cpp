/*
 * Puts the services into the shared context, then registers the scene with its builder; that order
 * has the services in place before the scene can be built.
 */
#include "src/modes/shooting/sniper/SniperSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/SniperScene.h"

namespace Longsight {

void SniperSetup::Register(engine::SceneManager& scenes,
                           std::shared_ptr<Tovrik::ModeServices> services,
                           std::shared_ptr<SniperServices> sniperServices) {
  SniperContext::Current().SetServices(std::move(services), std::move(sniperServices));
  scenes.Register(kSceneName, kBuildIndex, &SniperScene::Build);
}

}  // namespace Longsight
