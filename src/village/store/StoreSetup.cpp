/*
 * Connects the three shop panels to the panel registry by id, and the creature model's hooks to
 * the list and popup open at that moment. The hooks look their panel up at each call, so they do
 * nothing when it is not there.
 */
#include "src/village/store/StoreSetup.h"

#include "src/data/products/ProductHooks.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/village/store/BuyProduct.h"
#include "src/village/store/PanelProductDetail.h"
#include "src/village/store/PanelTBBuyProduct.h"

void StoreSetup::Register() {
  PanelRegistry& panels = PanelRegistry::Current();
  panels.Register(BuyProduct::kPanelId, &BuyProduct::Build);
  panels.Register(PanelTBBuyProduct::kPanelId, &PanelTBBuyProduct::Build);
  panels.Register(PanelProductDetail::kPanelId, &PanelProductDetail::Build);
  ProductHooks& hooks = ProductHooks::Current();
  hooks.buyListRefresh = [] {
    if (auto* list = BuyProduct::SharedManager()) {
      // The score bar is brought up to date before the list is told to close.
      list->UpdateScoreBar();
      list->CrossCallback();
    }
  };
  hooks.detailPopupClose = [] {
    if (auto* popup = PanelProductDetail::SharedManager()) popup->CrossCallBack();
  };
}
