/*
 * Stores the mode services in the shared context, then registers one scene per level under
 * consecutive build indices, each with a builder that runs TallyhordeScene::Build.
 */
#include "src/modes/runner/tallyhorde/TallyhordeSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/runner/tallyhorde/TallyhordeContext.h"
#include "src/modes/runner/tallyhorde/TallyhordeLevels.h"
#include "src/modes/runner/tallyhorde/TallyhordeScene.h"

void TallyhordeSetup::Register(engine::SceneManager& scenes,
                               std::shared_ptr<Tovrik::ModeServices> services) {
  TallyhordeContext::Current().SetServices(std::move(services));
  for (int i = 0; i < TallyhordeLevels::kSceneCount; ++i) {
    const std::string name = TallyhordeLevels::SceneName(i);
    // The lambda holds its own copy of the name, so it does not depend on the loop's local string.
    scenes.Register(name, TallyhordeLevels::kFirstBuildIndex + i,
                    [name](engine::Scene& scene) { TallyhordeScene::Build(scene, name); });
  }
}
