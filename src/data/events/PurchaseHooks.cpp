/*
 * Hands out the one hook set held by the process singleton.
 */
#include "src/data/events/PurchaseHooks.h"

#include "src/core/ProcessSingleton.h"

PurchaseHooks& PurchaseHooks::Current() {
  return core::ProcessSingleton<PurchaseHooks>::Get();
}
