/*
 * Hands the run's mode services to the submarine context and registers the scene under its name
 * and index; the scene's objects are built when the registered function runs.
 */
#include "src/modes/shooting/submarine/SubmarineSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"
#include "src/modes/shooting/submarine/SubmarineScene.h"

namespace Dunetrail {

void SubmarineSetup::Register(engine::SceneManager& scenes,
                              std::shared_ptr<Tovrik::ModeServices> services) {
  SubmarineContext& context = SubmarineContext::Current();
  context.SetServices(std::move(services));
  scenes.Register(kScene, kBuildIndex, [](engine::Scene& scene) { SubmarineScene::Build(scene); });
}

}  // namespace Dunetrail
