/*
 * Gives the one hook set of the process, shared by registration and callers.
 */
#include "src/data/products/ProductHooks.h"

#include "src/core/ProcessSingleton.h"

ProductHooks& ProductHooks::Current() {
  return core::ProcessSingleton<ProductHooks>::Get();
}
