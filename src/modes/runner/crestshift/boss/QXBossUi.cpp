/*
 * Both ways out of the duel are scene loads by name, so a retry is simply a reload of the duel's
 * own scene.
 */
#include "src/modes/runner/crestshift/boss/QXBossUi.h"

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/crestshift/QXGameManager.h"

namespace Quakestride {

void QXBossUi::LoadMainScene() {
  engine::Process::Current().scenes().LoadScene(QXGameManager::kSceneName);
}

void QXBossUi::Reset() {
  engine::Process::Current().scenes().LoadScene(kSceneName);
}

}  // namespace Quakestride
