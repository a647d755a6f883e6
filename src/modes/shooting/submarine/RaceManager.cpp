/*
 * Makes the scene's first RaceManager available through Instance; a duplicate does not replace it,
 * nor clear it when destroyed.
 */
#include "src/modes/shooting/submarine/RaceManager.h"

#include "src/core/ProcessSingleton.h"

namespace Dunetrail {

RaceManager* RaceManager::Instance() {
  return core::SceneInstance<RaceManager>::Get();
}

void RaceManager::Awake() {
  if (!Instance()) core::SceneInstance<RaceManager>::Set(*this);
}

void RaceManager::OnDestroy() {
  if (Instance() == this) core::SceneInstance<RaceManager>::Clear(*this);
}

}  // namespace Dunetrail
