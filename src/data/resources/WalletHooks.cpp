/*
 * Shares one set of hooks between the shell and the wallet.
 */
#include "src/data/resources/WalletHooks.h"

#include "src/core/ProcessSingleton.h"

WalletHooks& WalletHooks::Current() {
  return core::ProcessSingleton<WalletHooks>::Get();
}
