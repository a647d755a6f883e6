/*
 * Builds the creature shop in code and runs its purchases. Each cell and buy button calls back
 * through a handle, and OnClickItem is the one place that redraws the detail strip, so opening the
 * panel and finishing a purchase both go through it. Ownership, ad counts and the selection live
 * in ShopDataManager and the coins in StorageManager; the panel itself keeps just the current
 * index and two guard flags. Close hands the stored selection to the game manager and brings the
 * side buttons back.
 */
#include "src/modes/runner/fishrun/screens/PanelShop.h"

#include <spdlog/spdlog.h>

#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/RunnerCreature.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/modes/runner/fishrun/StorageManager.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

namespace {

const engine::Color kSelected = engine::Color::FromRGBA8(255, 214, 70);
const engine::Color kPicked = engine::Color::FromRGBA8(40, 170, 240);
const engine::Color kCell = engine::Color::FromRGBA8(40, 90, 140);

const ShopItemData& ItemAt(int index) {
  return ShopDataManager::Items()[static_cast<std::size_t>(index)];
}

}  // namespace

PanelShop* PanelShop::Instance() {
  return core::SceneInstance<PanelShop>::Get();
}

PanelShop& PanelShop::Open(engine::Transform* canvas) {
  // A second request while the shop is open gets the existing panel, so two of them cannot stack
  // over each other.
  if (PanelShop* open = Instance()) return *open;
  engine::GameObject& root = ShellUi::Fill("PanelShop", canvas);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 30, 56, 255));
  auto& panel = root.AddComponent<PanelShop>();
  engine::Transform* r = &root.transform();
  ShellUi::Label("Title", r, {0, 820}, {900, 120}, "CREATURES", 80)
      .setColor(engine::Color::white());
  panel.txtResCount =
      ShellUi::Label("txtResCount", r, {0, 710}, {900, 90}, "", 56).handle<engine::Text>();
  panel.txtResCount->setColor(kSelected);

  // The cells, three to a row.
  const auto& items = ShopDataManager::Items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Columns run left to right around x 0 and rows go down in steps of 330. Item 4 gives column 1
    // and row 1, so it sits at x 0, y 150.
    const float x = (static_cast<float>(i % 3) - 1) * 330;
    const float y = 480 - static_cast<float>(i / 3) * 330;
    engine::Button& cell =
        ShellUi::CaptionButton("Item" + std::to_string(items[i].itemId), r, {x, y}, {300, 300}, "");
    if (auto* image = cell.gameObject().GetComponent<engine::Image>()) {
      image->setColor(kCell);
      // OnClickItem matches positions in this list with item indices to colour the cells, so the
      // order must stay that of the items.
      panel.cellBackgrounds.push_back(image->handle<engine::Image>());
    }
    // The icon and the caption lie over the cell's button. They ignore raycasts so that a tap on
    // them still reaches the button.
    ShellUi::AddImage(ShellUi::Rect("Icon", &cell.transform(), {0, 30}, {150, 150}),
                      RunnerCreature::ItemColor(items[i].itemId))
        .setRaycastTarget(false);
    engine::Text& caption = ShellUi::Label("Name", &cell.transform(), {0, -100}, {290, 70},
                                           RunnerCreature::ItemName(items[i].itemId), 34);
    caption.setColor(engine::Color::white());
    caption.setRaycastTarget(false);
    // The index is copied for each cell, and the handle turns a late click on a destroyed panel
    // into nothing.
    cell.onClick.AddListener([h = panel.handle<PanelShop>(), index = static_cast<int>(i)] {
      if (h) h->OnClickItem(index);
    });
  }

  // The detail strip: the name, "SELECTED" or the two ways to buy.
  panel.txtName = ShellUi::Label("txtName", r, {0, -520}, {900, 90}, "", 56).handle<engine::Text>();
  panel.txtName->setColor(engine::Color::white());
  panel.txtSelected = ShellUi::Label("txtSelected", r, {0, -640}, {900, 100}, "SELECTED", 64)
                          .handle<engine::Text>();
  panel.txtSelected->setColor(kSelected);
  engine::GameObject& holder = ShellUi::Rect("btnHolder", r, {0, -650}, {1000, 160});
  engine::Button& buy =
      ShellUi::CaptionButton("btnBuy", &holder.transform(), {-250, 0}, {440, 140}, "");
  buy.onClick.AddListener([h = panel.handle<PanelShop>()] {
    if (h) h->BuyCallBack();
  });
  // The price label is the button's own caption, looked up by the child name "Text". The result is
  // used without a check, so CaptionButton has to keep creating that child with a Text on it.
  panel.txtBuyPrice = buy.transform()
                          .Find("Text")
                          ->gameObject()
                          .GetComponent<engine::Text>()
                          ->handle<engine::Text>();
  engine::Button& ad =
      ShellUi::CaptionButton("btnBuyAd", &holder.transform(), {250, 0}, {440, 140}, "");
  ad.onClick.AddListener([h = panel.handle<PanelShop>()] {
    if (h) h->BuyAdCallBack();
  });
  panel.txtAdCount = ad.transform()
                         .Find("Text")
                         ->gameObject()
                         .GetComponent<engine::Text>()
                         ->handle<engine::Text>();
  // The holder groups both buy buttons, so an owned creature hides them with a single call.
  panel.btnHolder = holder.handle<engine::GameObject>();
  panel.txtNote = ShellUi::Label("txtNote", r, {0, -770}, {900, 70}, "", 40).handle<engine::Text>();
  panel.txtNote->setColor(engine::Color::FromRGBA8(255, 120, 110));

  engine::Button& cross = ShellUi::CaptionButton("btnCross", r, {420, 820}, {140, 120}, "X");
  cross.onClick.AddListener([h = panel.handle<PanelShop>()] {
    if (h) h->Close();
  });
  // The selected creature's cell is clicked when the panel opens.
  const int selected = ShopDataManager::GetSelectedItemId();
  // This runs after the widgets exist, because the click writes the name, the prices and the
  // highlight into them.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].itemId == selected) panel.OnClickItem(static_cast<int>(i));
  panel.UpdateResBar();
  return panel;
}

void PanelShop::Awake() {
  core::SceneInstance<PanelShop>::Set(*this);
  // The coin event belongs to the runner context and is not tied to this panel's lifetime, so the
  // id is kept for OnDestroy to remove.
  coinListener_ = RunnerContext::Current().onCoinAdded.Add([h = handle<PanelShop>()] {
    if (h) h->UpdateResBar();
  });
}

void PanelShop::OnDestroy() {
  RunnerContext::Current().onCoinAdded.Remove(coinListener_);
  core::SceneInstance<PanelShop>::Clear(*this);
}

void PanelShop::UpdateResBar() {
  if (txtResCount) txtResCount->setText("Coins " + std::to_string(StorageManager::GetTotalCoin()));
}

// Makes one cell current and redraws the strip from the stored data. It is also called again after
// a purchase: the item is owned by then, so the same code selects it and swaps the buy buttons for
// "SELECTED".
void PanelShop::OnClickItem(int index) {
  if (index < 0 || index >= static_cast<int>(ShopDataManager::Items().size())) return;
  current_ = index;
  for (std::size_t i = 0; i < cellBackgrounds.size(); ++i)
    if (cellBackgrounds[i])
      cellBackgrounds[i]->setColor(static_cast<int>(i) == index ? kPicked : kCell);
  const ShopItemData& item = ItemAt(index);
  if (txtName) txtName->setText(RunnerCreature::ItemName(item.itemId));
  if (txtNote) txtNote->setText("");
  const bool owned = ShopDataManager::IsOwned(item.itemId);
  // Clicking an owned creature stores the choice at once; the creature on the road is replaced
  // later, in Close.
  if (owned) ShopDataManager::SetSelectedItemId(item.itemId);
  if (btnHolder) btnHolder->SetActive(!owned);
  if (txtSelected) txtSelected->gameObject().SetActive(owned);
  if (txtBuyPrice) txtBuyPrice->setText("BUY " + std::to_string(item.price));
  if (txtAdCount)
    txtAdCount->setText("AD " + std::to_string(ShopDataManager::GetAdCount(item.itemId)) + "/" +
                        std::to_string(ShopDataManager::DefaultMaxAd));
}

void PanelShop::BuyCallBack() {
  const ShopItemData& item = ItemAt(current_);
  if (ShopDataManager::IsOwned(item.itemId)) return;
  // The id is copied out so that the callback does not depend on the item reference.
  const int id = item.itemId;
  // The unlock is passed into the payment instead of following it, so coins and ownership change
  // together, and a refused payment adds nothing.
  if (!StorageManager::Spend(item.price, [id] { ShopDataManager::AddToMyItem(id); })) {
    spdlog::info("[runner] Not EnoughResource");
    if (txtNote) txtNote->setText("Not enough coins");
    return;
  }
  OnClickItem(current_);
}

void PanelShop::BuyAdCallBack() {
  if (adPending_ || !RunnerContext::Current().HasServices()) return;
  // Blocks a second request while one ad is still running; the callback lifts it.
  adPending_ = true;
  // The item is fixed before the ad starts. If the player clicks another cell in the meantime, the
  // ad still counts for the one it was started for.
  const int id = ItemAt(current_).itemId;
  RunnerContext::Current().services().ShowRewarded(
      [h = handle<PanelShop>(), id](bool rewarded) {
        // The flag is cleared before the reward is looked at, so an ad that was not finished can
        // be asked for again. The steps after it use the captured id and stored data, which lets
        // the reward count even if the panel has been closed.
        if (h) h->adPending_ = false;
        if (!rewarded || ShopDataManager::IsOwned(id)) return;
        // The third watched ad owns the item; the stored count stays at 2.
        const int watched = ShopDataManager::GetAdCount(id);
        if (watched + 1 >= ShopDataManager::DefaultMaxAd)
          ShopDataManager::AddToMyItem(id);
        else
          ShopDataManager::SetAdCount(id, watched + 1);
        // Redraws the current cell, which may no longer be the rewarded one, to bring its ad count
        // or ownership up to date.
        if (h) h->OnClickItem(h->current_);
      },
      kAdPlacement);
}

void PanelShop::Close() {
  // A second tap would otherwise spawn another creature and start the side buttons' slide again.
  if (closing_) return;
  closing_ = true;
  if (GameManager* manager = GameManager::Instance()) {
    manager->fogOn = true;
    manager->SpawnNewHand();
  }
  // The tap that opened the shop slid the side buttons out, so they have to be brought back here.
  if (UiManager* ui = UiManager::Instance()) ui->AnimateSideButtons();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Quakestride
