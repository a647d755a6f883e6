/*
 * Switches the screen effects by activating and deactivating their objects, reached through one
 * registered instance per scene.
 */
#include "src/modes/shooting/submarine/FxManager.h"

#include "engine/core/GameObject.h"
#include "src/core/ProcessSingleton.h"

namespace Dunetrail {

namespace {
// An effect whose handle is empty is skipped.
void Show(const engine::Handle<engine::GameObject>& fx, bool play) {
  if (auto* obj = fx.get()) obj->SetActive(play);
}
}  // namespace

FxManager* FxManager::Instance() {
  return core::SceneInstance<FxManager>::Get();
}

void FxManager::Awake() {
  if (!Instance()) core::SceneInstance<FxManager>::Set(*this);
}

void FxManager::OnDestroy() {
  // A duplicate that was never registered must not clear the registered instance when it is
  // destroyed.
  if (Instance() == this) core::SceneInstance<FxManager>::Clear(*this);
}

void FxManager::PlayBoostFx(bool play) {
  Show(wrapFx, play);
}

void FxManager::PlaySpeedFx(bool play) {
  Show(speedFx, play);
}

void FxManager::PlayLevelCompleteFx(bool play) {
  Show(levelCompleteFx, play);
}

}  // namespace Dunetrail
