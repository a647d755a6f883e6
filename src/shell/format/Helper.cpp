/*
 * Asks the current run's event system about the pointer; with no process running, the answer is
 * false.
 */
#include "src/shell/format/Helper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/ui/EventSystem.h"

bool Helper::IsPointerOverUIObject() {
  if (!engine::Process::Running()) return false;
  return engine::Process::Current().Get<engine::EventSystem>().IsPointerOverGameObject(-1);
}
