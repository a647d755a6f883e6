#pragma once

#include <functional>

// What the purchase records ask of the reward features above them. The shop registers these at
// start-up in the current process (core::ProcessSingleton<PurchaseHooks>::Get()); an unset hook
// is a VIP status object that does not exist.
struct PurchaseHooks {
  // VIPStatus.sharedInstance->SetVIPPoint(point) while the VIP status object exists.
  std::function<void(int point)> setVIPPoint;

  static PurchaseHooks& Current();
};
