/*
 * Connects the runner to the program by handing over its services and registering its two scenes,
 * each with a name, build index and build function.
 */
#include "src/modes/runner/fishrun/FishRunSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/QuakestrideScene.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/boss/BossScene.h"

namespace Quakestride {

void FishRunSetup::Register(engine::SceneManager& scenes,
                            std::shared_ptr<Tovrik::ModeServices> services,
                            std::shared_ptr<FishRunServices> fishRunServices) {
  // Comes before the registrations, so the services are in place whenever a build function runs.
  RunnerContext::Current().SetServices(std::move(services), std::move(fishRunServices));
  scenes.Register(GameManager::kSceneName, QuakestrideScene::kBuildIndex, QuakestrideScene::Build);
  scenes.Register(BossScene::kName, BossScene::kBuildIndex, BossScene::Build);
}

}  // namespace Quakestride
