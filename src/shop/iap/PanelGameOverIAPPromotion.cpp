/*
 * Offers one randomly chosen pack in a single shop cell and sells it through the purchase service.
 * Build creates the cell, and Start loads a pack and binds the cell's buy button to
 * BuyBtnCallback. The completion then takes one of two paths depending on whether the identifier
 * names a chest. Both clear the same busy flag and claim a successful purchase.
 */
#include "src/shop/iap/PanelGameOverIAPPromotion.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/IapItem.h"

namespace IAP {

PanelGameOverIAPPromotion& PanelGameOverIAPPromotion::Build(engine::Transform* parent) {
  engine::GameObject& root =
      ShellUi::Rect("PanelGameOverIAPPromotion", parent, {0, 0}, IapItem::kSize);
  auto& offer = root.AddComponent<PanelGameOverIAPPromotion>();
  offer.myIap = IapItem::Build(&root.transform(), "myIap").handle<IapItem>();
  return offer;
}

void PanelGameOverIAPPromotion::Start() {
  Assign(GetRandomPackUnit());
}

// Relies on Range leaving out its upper bound: with ten keys the index must stay within 0 to 9. An
// empty list gives a null unit before any number is drawn.
InAppUnit::Ptr PanelGameOverIAPPromotion::GetRandomPackUnit() const {
  if (ListOfPacks.empty()) return nullptr;
  const int index =
      engine::Process::Current().random().Range(0, static_cast<int>(ListOfPacks.size()));
  return InAppUnit::LoadInAppForIdentifier(ListOfPacks[static_cast<std::size_t>(index)]);
}

void PanelGameOverIAPPromotion::Assign(InAppUnit::Ptr product) {
  IapItem* cell = myIap.get();
  if (!cell) return;
  // The cell keeps this callback, so it holds a handle and does nothing once the offer is gone.
  auto self = handle<PanelGameOverIAPPromotion>();
  cell->OnBuyButtonPressed = [self](const std::string& identifier) {
    if (auto* offer = self.get()) offer->BuyBtnCallback(identifier);
  };
  cell->AssignMyValues(std::move(product));
}

void PanelGameOverIAPPromotion::BuyBtnCallback(const std::string& identifier) {
  if (identifier.empty() || processingPurchaseSafety) return;
  IapItem* cell = myIap.get();
  // The unit comes from the cell, not from a lookup, so the grant matches what is on display. A
  // cell without a unit ends the press here.
  const InAppUnit::Ptr unit = cell && cell->inAppUnit ? cell->inAppUnit : nullptr;
  if (!unit || !Tovrik::IAPManager::IsInitialized()) return;
  const bool chest = identifier.find("chest") != std::string::npos;
  auto self = handle<PanelGameOverIAPPromotion>();
  // Holds whether the purchase started; a refused one leaves it false and the button usable.
  processingPurchaseSafety = Tovrik::IAPManager::GetInstance().PurchaseProduct(
      identifier,
      [self, chest](const std::string& id, Tovrik::PurchaseCompletionStatus status) {
        auto* offer = self.get();
        if (offer && chest) {
          offer->OnPurchaseProductCompletedChest(id, status);
        } else if (offer) {
          offer->OnPurchaseProductCompleted(id, status);
        } else if (status == Tovrik::PurchaseCompletionStatus::Success) {
          Tovrik::IAPManager::GetInstance().ClaimPurchase(id);  // the screen went: still granted
        }
      },
      InAppGrant::Of(*unit));
}

void PanelGameOverIAPPromotion::OnPurchaseProductCompleted(
    const std::string& identifier, Tovrik::PurchaseCompletionStatus status) {
  // Cleared before the status check, so a failed or cancelled purchase can be tried again.
  processingPurchaseSafety = false;
  // Whatever else was bought here is granted now, not left for the next start.
  if (status == Tovrik::PurchaseCompletionStatus::Success)
    Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier);
}

// Claims the chest and leaves its creature and coins in UIManager, the same two fields
// PurchaseCompletedPanel::AssignValues reads. They are written only after a claim has returned a
// grant, so a failure keeps the earlier values.
void PanelGameOverIAPPromotion::OnPurchaseProductCompletedChest(
    const std::string& identifier, Tovrik::PurchaseCompletionStatus status) {
  processingPurchaseSafety = false;
  if (status != Tovrik::PurchaseCompletionStatus::Success) return;
  const auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier);
  if (!claimed) return;
  if (UIManager* manager = UIManager::sharedManager()) {
    manager->purchasedProductID = claimed->grant.creatureId;
    manager->purchaseCoinAmount = claimed->grant.Amount(1);
  }
  spdlog::info("[shop] game-over offer bought {}", identifier);
}

}  // namespace IAP
