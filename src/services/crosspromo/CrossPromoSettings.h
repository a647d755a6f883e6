#pragma once

namespace Tovrik {

// The device facts the cross-promotion players read, held by the current run: whether the device
// reports network reachability (carrier data or local network). The desktop reports it reachable;
// tests set it.
struct CrossPromoSettings {
  static CrossPromoSettings& Current();

  bool networkReachable = true;
};

}  // namespace Tovrik
