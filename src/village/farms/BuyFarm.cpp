/*
 * Runs the farm shop on top of the shared shop panel. OnEnable collects the farms, then Start
 * gives the scroller functions that count, size, build and fill the rows from that list, and
 * covers the hub. CrossCallback destroys the panel and uncovers the hub again.
 */
#include "src/village/farms/BuyFarm.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/core/AppDelegate.h"
#include "src/data/farms/DBFarmInfo.h"
#include "src/shell/sound/SoundManager.h"
#include "src/village/farms/FarmItem.h"
#include "src/village/farms/ShopPanel.h"
#include "src/village/farms/ShopScroller.h"

engine::GameObject& BuyFarm::Build(engine::Transform* parent) {
  ShopPanel parts = ShopPanel::Build("BuyFarm", "Farms", parent);
  auto& panel = parts.root->AddComponent<BuyFarm>();
  panel.myScroller = parts.scroller;
  panel.crossButton = parts.crossButton;
  // Activated last, so the component already has its scroller and close button when it starts.
  parts.root->SetActive(true);
  return *parts.root;
}

void BuyFarm::OnEnable() {
  // OnEnable runs on every activation; without the flag, hiding and showing the panel would append
  // the whole catalogue a second time.
  if (listed_) return;  // once per opening
  listed_ = true;
  for (const auto& info : DBFarmInfo::GetAllFarmInfo(0)) selectedFarmInfo.push_back(info);
}

void BuyFarm::Start() {
  if (auto* scroller = myScroller.get()) {
    // The source has to be set before ReloadData, which builds its rows through these functions.
    scroller->SetDataSource(
        {[this] { return GetNumberOfCells(); }, [this] { return GetCellViewSize(); },
         [](engine::Transform* parent) -> engine::GameObject& { return FarmItem::Build(parent); },
         [this](engine::GameObject& cell, int i) { FillCell(cell, i); }});
    scroller->ReloadData();
  }
  if (auto* button = crossButton.get()) button->onClick.AddListener([this] { CrossCallback(); });
  cover_.Cover();
}

float BuyFarm::GetCellViewSize() const {
  // The rows run down the screen in portrait; the template's width would apply sideways.
  return AppDelegate::sharedManager().isPortraitEnable ? FarmItem::kHeight : ShopPanel::kCellWidth;
}

void BuyFarm::FillCell(engine::GameObject& cell, int index) {
  // An index outside the list leaves the cell as it is.
  if (index < 0 || index >= GetNumberOfCells()) return;
  if (auto* item = cell.GetComponent<FarmItem>())
    item->AssignFarmValues(selectedFarmInfo[static_cast<std::size_t>(index)]);
}

void BuyFarm::CrossCallback() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject::Destroy(gameObject());
  cover_.Uncover();
}
