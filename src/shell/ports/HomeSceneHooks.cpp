#include "src/shell/ports/HomeSceneHooks.h"

#include "engine/core/Process.h"

HomeSceneHooks& HomeSceneHooks::Current() {
  return engine::Process::Current().Get<HomeSceneHooks>();
}
