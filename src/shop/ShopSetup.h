#pragma once

// Installs the shop for the current run; call it at the start of every run, after
// Tovrik::ServiceRegistry::Install:
// - the store catalogue and its grants for the purchase service (Tovrik::IAPCatalogue).
class ShopSetup {
 public:
  static void Register();
};
