/*
 * Fills the current panel registry with the builders of four shop panels and gives the hub its
 * hook for opening the coin purchase panel.
 */
#include "src/shop/iap/IapSetup.h"

#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/iap/IAPManager.h"
#include "src/shop/iap/IAPPackChestOffer.h"
#include "src/shop/iap/IapManagerDIno.h"
#include "src/shop/iap/IapSmallManager.h"
#include "src/shop/iap/older/IAPManager.h"

void IapSetup::Register() {
  PanelRegistry& registry = PanelRegistry::Current();
  registry.Register(PanelId(Panel::IAP), &IAP::IapManagerDIno::Build);
  registry.Register(PanelId(Panel::IAPSmall), &IAP::IapSmallManager::Build);
  registry.Register(PanelId(Panel::PackChest), &IAP::IAPPackChestOffer::Build);
  // IAP::IAPManager is a different class from the global IAPManager looked up below.
  registry.Register(PanelId(Panel::IAPOld), &IAP::IAPManager::Build);
  // Whoever opens the shop for coins (or bucks) asks the coin purchase panel to fill itself.
  HubServices::Current().initializeIap = [](int type) {
    // Looked up at each call; with no panel alive the request is dropped.
    if (IAPManager* panel = IAPManager::SharedManager()) panel->Initialize(type);
  };
}
