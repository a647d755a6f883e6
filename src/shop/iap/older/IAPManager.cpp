/*
 * Shows the catalogue's chests and packs as rows of cells and takes a purchase from tap to reward.
 * Build creates the widgets and stores their handles, and Start then loads the products, fills the
 * list and wires the close button. A tap goes through BuyBtnCallback to the purchase service,
 * which answers through a callback that ends in OnPurchaseProductCompleted.
 * processingPurchaseSafety is shared by these two steps and holds back a second purchase while one
 * is running.
 */
#include "src/shop/iap/older/IAPManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/IAPItemGridView.h"
#include "src/shop/iap/IAPLoadingPanel.h"
#include "src/shop/iap/IapItem.h"
#include "src/shop/iap/IapManagerDIno.h"

namespace IAP {

engine::GameObject& IAPManager::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("IAPOld", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(18, 84, 140));
  auto& panel = root.AddComponent<IAPManager>();
  engine::Transform* r = &root.transform();
  ShellUi::Label("Title", r, {0, 880}, {700, 110}, "STORE", 64).setColor(engine::Color::white());
  panel.btnCrossButton = ShellUi::CaptionButton("btnCrossButton", r, {460, 880}, {120, 120}, "X")
                             .handle<engine::Button>();
  engine::RectTransform& rect =
      ShellUi::ScrollList(r, {0, -60}, {1040, 1600}, 24, engine::Color::FromRGBA8(12, 50, 92));
  panel.listContent = rect.handle<engine::RectTransform>();
  panel.loadingPanel = IAPLoadingPanel::Build(r).handle<IAPLoadingPanel>();
  return root;
}

void IAPManager::Start() {
  // The three key lists are read once here, so a change to them must be made before Start runs.
  std::vector<std::string> keys = strInAppChests;
  keys.insert(keys.end(), strInAppPacks.begin(), strInAppPacks.end());
  keys.insert(keys.end(), strInAppList.begin(), strInAppList.end());
  inAppUnits = InAppUnit::LoadInAppForList(keys, static_cast<int>(keys.size()));
  // The callbacks below keep a handle instead of this, because they can run after the panel is
  // destroyed; get() then gives null and they do nothing.
  auto self = handle<IAPManager>();
  if (engine::RectTransform* content = listContent.get()) {
    // Adding kCellsPerRow - 1 rounds the division up, so a part-filled last row is still built: 20
    // products make (20 + 2) / 3 = 7 rows, the last one starting at index 18.
    const int rows = (static_cast<int>(inAppUnits.size()) + kCellsPerRow - 1) / kCellsPerRow;
    for (int row = 0; row < rows; ++row)
      IAPItemGridView::Build(&content->transform(), kCellsPerRow, row)
          .SetData(inAppUnits, row * kCellsPerRow, [self](const std::string& identifier) {
            if (auto* panel = self.get()) panel->BuyBtnCallback(identifier);
          });
    // The content height is set by hand from the row count: one cell height plus 24 for each row,
    // the same 24 that Build hands to ScrollList. Change the two together.
    content->setSizeDelta({0, static_cast<float>(rows) * (IapItem::kSize.y + 24)});
  }
  if (auto* button = btnCrossButton.get())
    button->onClick.AddListener([self] {
      if (auto* panel = self.get()) engine::GameObject::Destroy(panel->gameObject());
    });
}

void IAPManager::BuyBtnCallback(const std::string& identifier) {
  spdlog::info("[shop] IapManager initiating iap for {}", identifier);
  if (identifier.empty() || processingPurchaseSafety) return;
  const InAppUnit::Ptr unit = InAppUnit::FindByIdentifier(identifier);
  // An unknown product or a store that is not ready ends the tap here, before the lock is taken.
  if (!unit || !Tovrik::IAPManager::IsInitialized()) return;
  auto self = handle<IAPManager>();
  // A pack or chest gives all of what it gives elsewhere, not only its first amount.
  processingPurchaseSafety = Tovrik::IAPManager::GetInstance().PurchaseProduct(
      identifier,
      [self](const std::string& id, Tovrik::PurchaseCompletionStatus status) {
        // If the panel was closed while the store was working, a successful purchase is still
        // claimed here and its creature shown on the hub. Only the panel's own updates are left
        // out.
        if (auto* panel = self.get()) {
          panel->OnPurchaseProductCompleted(id, status);
        } else if (status == Tovrik::PurchaseCompletionStatus::Success) {
          if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(id))
            InAppGrant::ShowOnHub(claimed->creature);
        }
      },
      InAppGrant::Of(*unit));
  // The spinner appears only when PurchaseProduct reports true, since the completion callback is
  // what later hides it.
  if (processingPurchaseSafety)
    if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(true);
}

void IAPManager::OnPurchaseProductCompleted(const std::string& identifier,
                                            Tovrik::PurchaseCompletionStatus status) {
  // The lock is released whatever the status is, so the player can try again after a failed
  // purchase.
  processingPurchaseSafety = false;
  if (status == Tovrik::PurchaseCompletionStatus::Success) {
    // An empty claim shows nothing on the hub, but the score bar below is refreshed all the same.
    if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier))
      InAppGrant::ShowOnHub(claimed->creature);
    if (auto* shop = IapManagerDIno::SharedManager()) shop->UpdateScoreBar();
  }
  StartCoroutine(HideSpinner());
}

engine::Routine IAPManager::HideSpinner() {
  co_await engine::WaitForSeconds(0.25f);
  // The handle is read after the wait, as the spinner may have gone in that quarter of a second.
  if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(false);
}

}  // namespace IAP
