#include "src/data/resources/WalletHooks.h"

#include "engine/core/Process.h"

WalletHooks& WalletHooks::Current() {
  return engine::Process::Current().Get<WalletHooks>();
}
