/*
 * Returns the run's one instance, so contributors and the scene builder share the same lists.
 */
#include "src/shell/ports/HomeSceneHooks.h"

#include "src/core/ProcessSingleton.h"

HomeSceneHooks& HomeSceneHooks::Current() {
  return core::ProcessSingleton<HomeSceneHooks>::Get();
}
