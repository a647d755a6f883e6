/*
 * Leaves the duel by loading a scene: LoadMainScene moves the runner's level on, while Reset
 * stores nothing and so keeps the level as it was.
 */
#include "src/modes/runner/fishrun/boss/BossUi.h"

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/LevelLibrary.h"
#include "src/modes/runner/fishrun/LevelPrefabManager.h"
#include "src/modes/runner/fishrun/boss/BossScene.h"

namespace Quakestride {

void BossUi::LoadMainScene() {
  const int current = GameManager::GetCurrentLevel();
  // The index is written before the load is requested, so the runner scene finds the new level
  // when it reads the store.
  engine::PlayerPrefs::SetInt(LevelPrefabManager::kLevelKey,
                              GameManager::NextLevelIndex(current, LevelLibrary::kTemplateCount));
  engine::Process::Current().scenes().LoadScene(GameManager::kSceneName);
}

void BossUi::Reset() {
  engine::Process::Current().scenes().LoadScene(BossScene::kName);
}

}  // namespace Quakestride
