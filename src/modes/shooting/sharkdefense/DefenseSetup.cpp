/*
 * Hands the run's services to the battle's context, then registers one scene builder under two
 * names and two build indices, so loading by either name builds the same battle.
 */
#include "src/modes/shooting/sharkdefense/DefenseSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/shooting/sharkdefense/DefenseContext.h"
#include "src/modes/shooting/sharkdefense/DefenseScene.h"

namespace wall_keep {

void DefenseSetup::Register(engine::SceneManager& scenes,
                            std::shared_ptr<Tovrik::ModeServices> services) {
  DefenseContext::Current().SetServices(std::move(services));
  for (const auto& [name, index] :
       {std::pair{kScene, kBuildIndex}, std::pair{kRunnerSceneName, kRunnerBuildIndex}})
    scenes.Register(name, index, [](engine::Scene& scene) { DefenseScene::Build(scene); });
}

}  // namespace wall_keep
