#include "src/data/products/ProductHooks.h"

#include "engine/core/Process.h"

ProductHooks& ProductHooks::Current() {
  return engine::Process::Current().Get<ProductHooks>();
}
