/*
 * Hooks the village's shops into the panel registry, so that the panels are built on request, and
 * gives the product code a way to refresh the market.
 */
#include "src/village/market/MarketSetup.h"

#include "src/data/products/ProductHooks.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/village/farms/BuyFarm.h"
#include "src/village/farms/BuyProductLand.h"
#include "src/village/market/PanelMarket.h"

void MarketSetup::Register() {
  using Fernhaven::Scripts::PanelMarket::PanelMarket;
  PanelRegistry& panels = PanelRegistry::Current();
  panels.Register(PanelId(Panel::BuyLand), &BuyProductLand::Build);
  panels.Register(PanelId(Panel::BuyFarm), &BuyFarm::Build);
  panels.RegisterTemplate(PanelMarket::kTemplate, &PanelMarket::Build);
  ProductHooks::Current().marketReload = [] {
    // With no market open there is nothing to refresh, and the hook returns.
    if (auto* market = PanelMarket::Instance()) market->ReLoadMarketItem();
  };
}
