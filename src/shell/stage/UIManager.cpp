/*
 * Sets up the shared root, loads the level definitions and then shows either the start panel or
 * the current level. The choice rests on a process-wide flag, so it outlives scene reloads and any
 * single root.
 */
#include "src/shell/stage/UIManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/stage/LevelDataManager.h"
#include "src/shell/stage/StageManager.h"

namespace MiniGame {

namespace {
// Whether the run's first root has woken yet.
struct FirstWake {
  bool isFirstTime = true;
};
}  // namespace

UIManager* UIManager::sharedInstance() {
  return core::SceneInstance<UIManager>::Get();
}

bool UIManager::isFirstTime() {
  return core::ProcessSingleton<FirstWake>::Get().isFirstTime;
}

void UIManager::Awake() {
  // This order matters: ShowStartOrLevel uses sharedInstance() without a null check, and LoadLevel
  // needs the parsed definitions.
  BecomeSharedOrLeave();
  LevelDataManager::LoadAllLevelData();
  ShowStartOrLevel();
}

void UIManager::BecomeSharedOrLeave() {
  if (sharedInstance() == nullptr) {
    core::SceneInstance<UIManager>::Set(*this);
    engine::Process::Current().scenes().DontDestroyOnLoad(gameObject());
  } else if (sharedInstance() != this) {
    // Awake carries on after this call, so a duplicate root still asks for the level and turns off
    // its own scene's camera.
    engine::GameObject::Destroy(gameObject());
  }
}

void UIManager::ShowStartOrLevel() {
  auto& first = core::ProcessSingleton<FirstWake>::Get();
  if (first.isFirstTime) {
    first.isFirstTime = false;
    sharedInstance()->uiPrefabs.LoadUIPrefab(sharedInstance()->uiPrefabs.startPanel);
    return;
  }
  if (StageManager* stage = StageManager::Instance()) {
    stage->LoadLevel();
  } else {
    spdlog::error("[stage] no stage manager in this scene; the level is not shown");
  }
  if (engine::GameObject* camera = mainCamera.get()) camera->SetActive(false);
}

}  // namespace MiniGame
