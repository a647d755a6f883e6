/*
 * Ties the result panel to the UI: being enabled fixes the reward, and Reload loads the active
 * scene afresh by build index.
 */
#include "src/modes/runner/hatchswitch/screens/EndSceneUIS.h"

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"

namespace Beatlaw {

void EndSceneUIS::OnEnable() {
  if (UI* ui = UI::Instance()) ui->CurrentScoreUpdater();
}

void EndSceneUIS::Reload() {
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

}  // namespace Beatlaw
