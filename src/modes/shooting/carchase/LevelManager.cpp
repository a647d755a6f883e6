/*
 * Turns a click into a scene change or an opened URL after a pause. The three public actions set
 * the time scale to 1 at once, then start a coroutine that waits loadDelay real seconds and runs a
 * callback. The level name and URL are copied at the call, so editing the fields during the wait
 * does not change the request.
 */
#include "src/modes/shooting/carchase/LevelManager.h"

#include <spdlog/spdlog.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"

namespace Roadrush {

void LevelManager::Start() {
  if (!loadOnClick) return;
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->onClick.AddListener([self = handle<LevelManager>()] {
      // The listener keeps a handle, so a click after this component is gone does nothing.
      if (LevelManager* m = self.get()) m->LoadLevel();
    });
}

engine::Routine LevelManager::After(float delay, std::function<void()> then) {
  // Real time: the click may come while the game's time is stopped.
  co_await engine::WaitForSecondsRealtime(delay);
  then();
}

void LevelManager::LoadLevel() {
  engine::Process::Current().clock().setTimeScale(1);
  StartCoroutine(After(loadDelay, [name = levelName] {
    auto& scenes = engine::Process::Current().scenes();
    // An unknown name leaves the current scene running.
    if (!scenes.HasScene(name)) {
      spdlog::warn("[roadrush] scene \"{}\" is not in this build", name);
      return;
    }
    scenes.LoadScene(name);
  }));
}

void LevelManager::RestartLevel() {
  engine::Process::Current().clock().setTimeScale(1);
  StartCoroutine(After(loadDelay, [] {
    auto& scenes = engine::Process::Current().scenes();
    // Read after the wait: whichever scene is active by then gets reloaded.
    scenes.LoadScene(scenes.activeScene().name());
  }));
}

void LevelManager::LoadURL() {
  engine::Process::Current().clock().setTimeScale(1);
  StartCoroutine(
      After(loadDelay, [url = urlName] { engine::Process::Current().platform().OpenURL(url); }));
}

}  // namespace Roadrush
