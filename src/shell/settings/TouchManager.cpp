/*
 * Adds each frame's delta time while mouse button 0 is held, starting on the frame of the press.
 * The total returns to zero on the release frame, so only a reader that runs before Update in that
 * frame gets the full length.
 */
#include "src/shell/settings/TouchManager.h"

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/Helper.h"

TouchManager* TouchManager::Instance() {
  return core::SceneInstance<TouchManager>::Get();
}

void TouchManager::Start() {
  core::SceneInstance<TouchManager>::SetFirst(*this);
}

void TouchManager::Update() {
  engine::Process& process = engine::Process::Current();
  const engine::Input& input = process.Get<engine::Input>();
  const float frame = process.clock().deltaTime();
  if (input.GetMouseButtonDown(0)) {
    isCountingTime = true;
    clickTimer += frame;
  } else if (input.GetMouseButtonUp(0)) {
    isCountingTime = false;
    clickTimer = 0;
  } else if (isCountingTime) {
    clickTimer += frame;
  }
}

bool TouchManager::IsPointerOverUIObject() {
  return Helper::IsPointerOverUIObject();
}
