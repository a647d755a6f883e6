/*
 * Leaves through a plain scene load; being static, it can serve a button without any instance.
 */
#include "src/modes/runner/crestshift/screens/QXHomeButton.h"

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/crestshift/QXProgression.h"

namespace Quakestride {

void QXHomeButton::home() {
  engine::Process::Current().scenes().LoadScene(QXProgression::kRunnerScene);
}

}  // namespace Quakestride
