#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class ProductData;

// What the creature model asks of the screens and services above it. The shell, village and
// services register these at start-up in the current process
// (core::ProcessSingleton<ProductHooks>::Get()); an unset hook is a screen that does not exist.
struct ProductHooks {
  std::function<void(int panelId)> loadStorePanel;  // UIManager.LoadStorePanel
  std::function<void()> marketReload;               // PanelMarket.ReLoadMarketItem
  std::function<void()> buyListRefresh;             // BuyProduct.UpdateScoreBar, then CrossCallback
  std::function<void()> detailPopupClose;           // PanelProductDetail.CrossCallBack
  // The home showcase (StartPanelProduct / StartPanelFight); absent when showcaseExists is unset.
  std::function<bool()> showcaseExists;
  std::function<int()> showcaseEmptySlot;  // -1 when none
  std::function<int()> showcaseMaxSlot;
  std::function<void(int page)> checkLeftRightBtn;
  std::function<void()> loadNewPage;
  std::function<void(const std::shared_ptr<ProductData>&)> addNewProduct;
  std::function<void()> showAllProducts;
  // UserStats: whether a progression key was sent; send and record it.
  std::function<bool(const std::string& key)> isKeyPresent;
  std::function<void(const std::string& key)> sendProgressionStatus;
  // Called between the writes of a purchase ("paid", "my_product", "my_fighter"; a land purchase
  // calls "paid" too); tests use it to stop a process half-way.
  std::function<void(std::string_view step)> writeStep;

  static ProductHooks& Current();
};
