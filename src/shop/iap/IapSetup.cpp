#include "src/shop/iap/IapSetup.h"

#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shop/iap/IapManagerDIno.h"

void IapSetup::Register() {
  PanelRegistry::Current().Register(PanelId(Panel::IAP), &IAP::IapManagerDIno::Build);
}
