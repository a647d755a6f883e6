/*
 * Opens the land shop as a panel and feeds its recycling list. Build fills the handles while the
 * panel is still inactive and then wakes it. OnEnable picks and sorts the lands, and Start
 * connects the list and the close button. The scroller holds no lands itself: it asks back through
 * callbacks, so selectedProductLandInfo is the one list behind both the row count and the row
 * contents.
 */
#include "src/village/farms/BuyProductLand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/AppDelegate.h"
#include "src/data/lands/DBProductsLandInfo.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/farms/LandItem.h"
#include "src/village/farms/ShopPanel.h"
#include "src/village/farms/ShopScroller.h"
#include "src/village/farms/VillageShopRules.h"

engine::GameObject& BuyProductLand::Build(engine::Transform* parent) {
  ShopPanel parts = ShopPanel::Build("BuyProductLand", "Lands", parent);
  auto& panel = parts.root->AddComponent<BuyProductLand>();
  panel.myScroller = parts.scroller;
  panel.crossButton = parts.crossButton;
  parts.root->SetActive(true);
  return *parts.root;
}

void BuyProductLand::OnEnable() {
  if (listed_) return;  // once per opening
  listed_ = true;
  // A list set before the panel wakes is kept and only sorted; the full catalogue is the fallback
  // for an empty one.
  if (selectedProductLandInfo.empty())
    selectedProductLandInfo = VillageShopRules::ShopLands(DBProductsLandInfo::AllProductsLand());
  SortProductLandsByUserLevel();
}

void BuyProductLand::SortProductLandsByUserLevel() {
  const auto& user = AppDelegate::sharedManager().userInfo;
  tempList = selectedProductLandInfo;
  // Without a user the level counts as 0, so lands that need level 1 or more all land in the
  // second group.
  selectedProductLandInfo =
      VillageShopRules::SortProductLandsByUserLevel(tempList, user ? user->level : 0);
  availableProductLandInfo = selectedProductLandInfo;
}

void BuyProductLand::Start() {
  if (auto* scroller = myScroller.get()) {
    // The source has to be set before ReloadData, which returns at once when it has no row count
    // or cell size to ask for.
    scroller->SetDataSource(
        {[this] { return GetNumberOfCells(); }, [this] { return GetCellViewSize(); },
         [](engine::Transform* parent) -> engine::GameObject& { return LandItem::Build(parent); },
         [this](engine::GameObject& cell, int i) { FillCell(cell, i); }});
    scroller->ReloadData();
  }
  if (auto* button = crossButton.get()) button->onClick.AddListener([this] { CrossCallback(); });
  cover_.Cover();
}

float BuyProductLand::GetCellViewSize() const {
  return AppDelegate::sharedManager().isPortraitEnable ? LandItem::kHeight : ShopPanel::kCellWidth;
}

void BuyProductLand::FillCell(engine::GameObject& cell, int index) {
  // The index goes straight into the vector below, so a row outside the current list is ignored.
  if (index < 0 || index >= GetNumberOfCells()) return;
  if (auto* item = cell.GetComponent<LandItem>())
    item->AssignLandValues(selectedProductLandInfo[static_cast<std::size_t>(index)]);
}

void BuyProductLand::CrossCallback() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject::Destroy(gameObject());
  cover_.Uncover();
}
