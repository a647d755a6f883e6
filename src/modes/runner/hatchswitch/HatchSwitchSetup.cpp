/*
 * Stores the mode services in the process-wide context, then registers the scene's builder under
 * its name and index, so a build started afterwards finds the services set.
 */
#include "src/modes/runner/hatchswitch/HatchSwitchSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/runner/hatchswitch/GM.h"
#include "src/modes/runner/hatchswitch/HatchSwitchScene.h"
#include "src/modes/runner/hatchswitch/SwapContext.h"

namespace Beatlaw {

void HatchSwitchSetup::Register(engine::SceneManager& scenes,
                                std::shared_ptr<Tovrik::ModeServices> services) {
  SwapContext::Current().SetServices(std::move(services));
  scenes.Register(GM::kSceneName, HatchSwitchScene::kBuildIndex, HatchSwitchScene::Build);
}

}  // namespace Beatlaw
