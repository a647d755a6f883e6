#include "src/data/events/PurchaseHooks.h"

#include "engine/core/Process.h"

PurchaseHooks& PurchaseHooks::Current() {
  return engine::Process::Current().Get<PurchaseHooks>();
}
