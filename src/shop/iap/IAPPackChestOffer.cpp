/*
 * Shows packs and chests in a scrolling list and takes a purchase from the press to its credit.
 * Start picks the products, builds the rows and points each cell at BuyBtnCallback, which starts
 * the purchase and shows the spinner; OnPurchaseProductCompleted claims it, updates the counters
 * and lets HideSpinner finish. processingPurchaseSafety, shared by these steps, turns away a
 * second purchase while one runs. Start calls the hub's startPanelGoToPanel and CrossCallBack its
 * counterpart, startPanelReturnFromPanel, so closing should go through CrossCallBack.
 */
#include "src/shop/iap/IAPPackChestOffer.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/IAPLoadingPanel.h"
#include "src/shop/iap/IapItemForPackChest.h"
#include "src/shop/iap/IapManagerDIno.h"
#include "src/shop/iap/IapScoreBar.h"
#include "src/shop/iap/ShopListing.h"

namespace IAP {

namespace {
constexpr int kCoins = 1;
constexpr int kBucks = 3;

engine::RectTransform& BuildList(engine::Transform* parent) {
  return ShellUi::ScrollList(parent, {0, -120}, {1020, 1480}, 20,
                             engine::Color::FromRGBA8(12, 50, 92));
}
}  // namespace

engine::GameObject& IAPPackChestOffer::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PackChest", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(18, 84, 140));
  auto& offer = root.AddComponent<IAPPackChestOffer>();
  engine::Transform* r = &root.transform();
  ShellUi::Label("Title", r, {0, 880}, {700, 110}, "PACKS & CHESTS", 64)
      .setColor(engine::Color::white());
  offer.btnCrossButton = ShellUi::CaptionButton("btnCrossButton", r, {460, 880}, {120, 120}, "X")
                             .handle<engine::Button>();
  IapScoreBar& bar = IapScoreBar::Build(r);
  engine::RectTransform::Of(bar.gameObject()).setAnchoredPosition({0, 740});
  offer.scorebar = bar.handle<IapScoreBar>();
  // This is the bar's own coin label, not a second one, so both handles lead to the same text.
  offer.txtOwnedCoin = bar.textCoins;
  offer.listContent = BuildList(r).handle<engine::RectTransform>();
  offer.loadingPanel = IAPLoadingPanel::Build(r).handle<IAPLoadingPanel>();
  return root;
}

IAPPackChestOffer* IAPPackChestOffer::SharedManager() {
  return core::SceneInstance<IAPPackChestOffer>::Get();
}

void IAPPackChestOffer::Awake() {
  if (!SharedManager()) core::SceneInstance<IAPPackChestOffer>::Set(*this);
}

void IAPPackChestOffer::Start() {
  if (const auto& stepAside = HubServices::Current().startPanelGoToPanel) stepAside();
  // The packs go in before the chests, joined into the single key list that ShopListing::Products
  // takes.
  std::vector<std::string> keys = strInAppPacks;
  keys.insert(keys.end(), strInAppChests.begin(), strInAppChests.end());
  inAppUnits = ShopListing::Products(keys);
  auto self = handle<IAPPackChestOffer>();
  // Every cell gets a copy of this handler. It holds a handle, so a press after the offer is gone
  // does nothing.
  const auto onBuy = [self](const std::string& identifier) {
    if (auto* offer = self.get()) offer->BuyBtnCallback(identifier);
  };
  if (engine::RectTransform* content = listContent.get()) {
    // Rounds up, so an odd product gets a row of its own: 5 products give (5 + 2 - 1) / 2 = 3
    // rows, and none give 0.
    const int rows = (static_cast<int>(inAppUnits.size()) + kCellsPerRow - 1) / kCellsPerRow;
    for (int row = 0; row < rows; ++row) {
      engine::GameObject& line = ShellUi::Rect("Row" + std::to_string(row), &content->transform(),
                                               {0, 0}, {1000, IapItemForPackChest::kSize.y});
      line.AddComponent<engine::LayoutElement>().setPreferredHeight(IapItemForPackChest::kSize.y);
      auto& layout = line.AddComponent<engine::HorizontalLayoutGroup>();
      layout.setSpacing(20);
      layout.setChildAlignment(engine::TextAnchor::MiddleCenter);
      for (int i = 0; i < kCellsPerRow; ++i) {
        IapItemForPackChest& cell =
            IapItemForPackChest::Build(&line.transform(), "Cell" + std::to_string(i));
        const std::size_t index = static_cast<std::size_t>(row * kCellsPerRow + i);
        cell.OnBuyButtonPressed = onBuy;
        // In a short last row the spare cell is passed null: with 5 products, row 2 and cell 1
        // give index 5, which is past the end.
        cell.AssignMyValues(index < inAppUnits.size() ? inAppUnits[index] : nullptr);
      }
    }
    // The scroll height is worked out from the row count, with 20 units added per row: 3 rows need
    // three cell heights plus 60.
    content->setSizeDelta({0, static_cast<float>(rows) * (IapItemForPackChest::kSize.y + 20)});
  }
  if (auto* button = btnCrossButton.get())
    button->onClick.AddListener([self] {
      if (auto* offer = self.get()) offer->CrossCallBack();
    });
}

void IAPPackChestOffer::BuyBtnCallback(const std::string& identifier) {
  spdlog::info("[shop] IapManager initiating iap for {}", identifier);
  if (identifier.empty() || processingPurchaseSafety) return;
  // Two products can share a store identifier, and a lookup by identifier returns just one of
  // them. The remembered unit is therefore preferred as long as its identifier matches the one
  // pressed.
  const InAppUnit::Ptr unit = pressedUnit && pressedUnit->identifier == identifier
                                  ? pressedUnit
                                  : InAppUnit::FindByIdentifier(identifier);
  if (!unit || !Tovrik::IAPManager::IsInitialized()) return;
  auto self = handle<IAPPackChestOffer>();
  // This offer gives a chest's bucks too (the home shop's chests do not).
  const bool started = Tovrik::IAPManager::GetInstance().PurchaseProduct(
      identifier,
      [self](const std::string& id, Tovrik::PurchaseCompletionStatus status) {
        if (auto* offer = self.get()) {
          offer->OnPurchaseProductCompleted(id, status);
        } else if (status == Tovrik::PurchaseCompletionStatus::Success) {
          // The offer was closed during the purchase. It is still claimed and its creature passed
          // to the hub, but there are no counters left to animate.
          if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(id))
            InAppGrant::ShowOnHub(claimed->creature);
        }
      },
      InAppGrant::WithBucks(*unit));
  processingPurchaseSafety = started;
  // A purchase that did not start shows no spinner and leaves the flag clear, so the next press
  // can try again.
  if (started)
    if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(true);
}

void IAPPackChestOffer::OnPurchaseProductCompleted(const std::string& identifier,
                                                   Tovrik::PurchaseCompletionStatus status) {
  // Cleared on every status, so that a failed purchase does not block the next one.
  processingPurchaseSafety = false;
  if (status == Tovrik::PurchaseCompletionStatus::Success) {
    ResourcesData& wallet = ResourcesData::sharedManager();
    // Both balances must be read before ClaimPurchase, which credits the wallet. The bar is given
    // the old balance and the granted amount: with 100 coins owned and 400 bought it receives 100
    // and 400.
    const int coins = wallet.AmountOfResources(kCoins);
    const int bucks = wallet.AmountOfResources(kBucks);
    if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier)) {
      InAppGrant::ShowOnHub(claimed->creature);
      if (auto* shop = IapManagerDIno::SharedManager()) shop->UpdateScoreBar();
      SoundManager::PlayShared(&SoundManager::CoinFlyFX);
      if (IapScoreBar* bar = scorebar.get()) {
        bar->ShowCredited(kCoins, coins, claimed->grant.Amount(kCoins), pressedButtonRect, 20);
        bar->ShowCredited(kBucks, bucks, claimed->grant.Amount(kBucks), pressedButtonRect, 10);
      }
    }
  }
  // Also runs when the purchase failed or the claim came back empty; otherwise the spinner would
  // stay up.
  StartCoroutine(HideSpinner());
}

engine::Routine IAPPackChestOffer::HideSpinner() {
  co_await engine::WaitForSeconds(0.25f);
  // The handle is resolved after the wait, since the spinner may have been destroyed in the
  // meantime.
  if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(false);
}

void IAPPackChestOffer::CoinPlusButtonCallback() {
  if (UIManager* manager = UIManager::sharedManager()) manager->LoadStorePanel(PanelId(Panel::IAP));
  if (const auto& fill = HubServices::Current().initializeIap) fill(1);
  SoundManager::PlayShared(&SoundManager::TapButton);
}

void IAPPackChestOffer::CrossCallBack() {
  engine::GameObject::Destroy(gameObject());
  if (const auto& comeBack = HubServices::Current().startPanelReturnFromPanel) comeBack();
}

}  // namespace IAP
