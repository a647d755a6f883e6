/*
 * Hands the run's services to the match context and registers the arena scene's builder.
 */
#include "src/modes/shooting/brawlshoot/BrawlShootSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"
#include "src/modes/shooting/brawlshoot/StillfireScene.h"

namespace Stillfire {

void BrawlShootSetup::Register(engine::SceneManager& scenes,
                               std::shared_ptr<Tovrik::ModeServices> services) {
  // The services go in first, so they are in place before the scene can be built.
  BrawlShootContext::Current().SetServices(std::move(services));
  scenes.Register(kScene, kBuildIndex, StillfireScene::Build);
}

}  // namespace Stillfire
