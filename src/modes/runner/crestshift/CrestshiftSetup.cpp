/*
 * Stores the mode services in the runner's context and enters two scenes under their names and
 * build indices. The scenes are handed over as build functions, so nothing is built here.
 */
#include "src/modes/runner/crestshift/CrestshiftSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/runner/crestshift/CrestshiftScene.h"
#include "src/modes/runner/crestshift/QXContext.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/boss/QXBossScene.h"
#include "src/modes/runner/crestshift/boss/QXBossUi.h"

namespace Quakestride {

void CrestshiftSetup::Register(engine::SceneManager& scenes,
                               std::shared_ptr<Tovrik::ModeServices> services) {
  // The services go in first, so that they are there before either scene can be built.
  QXContext::Current().SetServices(std::move(services));
  scenes.Register(QXGameManager::kSceneName, CrestshiftScene::kBuildIndex, CrestshiftScene::Build);
  scenes.Register(QXBossUi::kSceneName, QXBossScene::kBuildIndex, QXBossScene::Build);
}

}  // namespace Quakestride
