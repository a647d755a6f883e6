/*
 * Runs the home shop from opening to closing: it lists products in rows, starts purchases, claims
 * them and plays the coin or chest animations. A press goes from a row to BuyBtnCallback, then to
 * the purchase service, whose answer reaches one of two completion handlers. Those claim the
 * purchase, and a chest claim also leaves its creature id and coins on UIManager for the later
 * reveal steps. Coroutines time the animations, while handles let callbacks notice that the shop
 * has closed. Start hides the home creatures and CrossCallBack shows them again, so closing should
 * go through it.
 */
#include "src/shop/iap/IapManagerDIno.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/crosspromo/AdLoader.h"
#include "src/services/purchases/IAPNoAdsButton.h"
#include "src/services/purchases/IAPRestorePurchase.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/ports/ModeLauncher.h"
#include "src/shell/showcase/StartPanelProduct.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/IAPItemGridView.h"
#include "src/shop/iap/IAPLoadingPanel.h"
#include "src/shop/iap/IAPManager.h"
#include "src/shop/iap/IapItem.h"
#include "src/shop/iap/IapScoreBar.h"
#include "src/shop/iap/PurchaseCompletedPanel.h"
#include "src/shop/iap/ShopListing.h"

namespace IAP {

namespace {

constexpr int kCoins = 1;
constexpr int kBucks = 3;
constexpr int kFlyIcons = 20;
constexpr float kListWidth = 1040.0f;

// Works byte by byte. The unsigned char parameter matters because std::toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

engine::RectTransform& BuildList(engine::Transform* parent) {
  return ShellUi::ScrollList(parent, {0, -70}, {kListWidth, 1380}, 24,
                             engine::Color::FromRGBA8(12, 50, 92));
}

// Moves a panel laid out by its anchors to the anchors' centre.
void SlideIn(engine::Handle<engine::RectTransform> rect, float seconds) {
  // The tween holds a handle and checks it at each step, since the panel can be destroyed before
  // the slide ends.
  engine::DOTween::To([rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
                      [rect](engine::Vector2 at) {
                        if (auto* r = rect.get()) r->setAnchoredPosition(at);
                      },
                      engine::Vector2{0, 0}, seconds);
}

// Does nothing when UIManager or its product holder is absent.
void ShowHomeCreatures(bool shown) {
  if (UIManager* manager = UIManager::sharedManager())
    if (auto* holder = manager->productHolder.get()) holder->SetActive(shown);
}

}  // namespace

// Creates the whole shop panel and connects its parts through handles. The score bar and spinner
// are made before the panels and buttons that need references to them.
engine::GameObject& IapManagerDIno::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("IAP", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(18, 84, 140));
  auto& shop = root.AddComponent<IapManagerDIno>();
  engine::Transform* r = &root.transform();
  shop.txtTitle =
      ShellUi::Label("txtTitle", r, {0, 880}, {700, 110}, "SHOP", 72).handle<engine::Text>();
  shop.txtTitle.get()->setColor(engine::Color::white());
  shop.btnCrossButton = ShellUi::CaptionButton("btnCrossButton", r, {460, 880}, {120, 120}, "X")
                            .handle<engine::Button>();
  IapScoreBar& bar = IapScoreBar::Build(r);
  engine::RectTransform::Of(bar.gameObject()).setAnchoredPosition({0, 740});
  shop.scorebar = bar.handle<IapScoreBar>();
  shop.listContent = BuildList(r).handle<engine::RectTransform>();
  // A small rectangle at the centre, used by ShowCoinFly as the starting point when no pressed
  // button is known.
  shop.emptyRect = engine::RectTransform::Of(ShellUi::Rect("emptyRect", r, {0, 0}, {10, 10}))
                       .handle<engine::RectTransform>();
  engine::GameObject& completed = PurchaseCompletedPanel::Build(r);
  shop.panelPurchaseCompleted =
      completed.GetComponent<PurchaseCompletedPanel>()->handle<PurchaseCompletedPanel>();
  // Where the revealed chest comes to rest: on the purchase-complete panel, over its texts.
  IapItem& rest = IapItem::Build(&completed.transform(), "invisibleIapItem");
  engine::RectTransform::Of(rest.gameObject()).setAnchoredPosition({0, 150});
  // Stays hidden until ChestReveal has moved a second card to this place.
  rest.gameObject().SetActive(false);
  shop.invisibleIapItem = rest.handle<IapItem>();
  // The small coin packs, for whoever opens the shop for coins.
  engine::GameObject& coins = ::IAPManager::Build(r);
  engine::RectTransform::Of(coins).setAnchoredPosition({0, -860});
  IAPLoadingPanel& spinner = IAPLoadingPanel::Build(r);
  shop.loadingPanel = spinner.handle<IAPLoadingPanel>();
  // The ad removal, sold beside the packs; it hides itself once owned.
  engine::Button& noAds = ShellUi::CaptionButton("btnNoAds", r, {-420, 880}, {200, 110}, "No Ads");
  noAds.gameObject().AddComponent<Tovrik::IAPNoAdsButton>().loadingPanel =
      spinner.gameObject().handle();
  ShellUi::CaptionButton("btnRestore", r, {-420, 760}, {200, 90}, "Restore")
      .gameObject()
      .AddComponent<Tovrik::IAPRestorePurchase>();
  // The leading :: selects the global IAPManager panel, a different class from the
  // Tovrik::IAPManager purchase service. It shares this shop's coin icon and spinner.
  if (auto* coinPanel = coins.GetComponent<::IAPManager>()) {
    coinPanel->rectCoinPos = bar.coinImageRect;
    coinPanel->loadingPanel = spinner.gameObject().handle();
  }
  return root;
}

IapManagerDIno* IapManagerDIno::SharedManager() {
  return core::SceneInstance<IapManagerDIno>::Get();
}

// The first instance keeps the shared slot; a second one doesn't replace it.
void IapManagerDIno::Awake() {
  if (!SharedManager()) core::SceneInstance<IapManagerDIno>::Set(*this);
}

void IapManagerDIno::Start() {
  // Replaces the "SHOP" text set in Build with the localized title in capitals.
  if (auto* title = txtTitle.get())
    title->setText(Upper(LocalizationManager::GetInstance().getLocalizedString("Shop")));
  ShowHomeCreatures(false);
  // Counts the visits: on the first one the key is created as 1, HomeShopKeys gets 1, and 2 is
  // stored for the next opening.
  if (!engine::PlayerPrefs::HasKey(kDirectionKey)) engine::PlayerPrefs::SetInt(kDirectionKey, 1);
  const int visit = engine::PlayerPrefs::GetInt(kDirectionKey, 1);
  inAppUnits =
      ShopListing::Products(ShopListing::HomeShopKeys(strInAppCoinsPacks, strInAppChests, visit));
  engine::PlayerPrefs::SetInt(kDirectionKey, visit + 1);
  // Needs inAppUnits, so it has to follow the product lookup above.
  BuildRows();
  if (auto* button = btnCrossButton.get()) {
    auto self = handle<IapManagerDIno>();
    button->onClick.AddListener([self] {
      if (auto* shop = self.get()) shop->CrossCallBack();
    });
  }
}

// Returns the number of rows, not of single products, rounding up so that a partly filled last row
// counts. With 7 products at 3 per row, (7 + 2) / 3 gives 3 rows; with no products it gives 0. The
// lower limit of 1 prevents a division by zero.
int IapManagerDIno::GetNumberOfCells() const {
  const int count = static_cast<int>(inAppUnits.size());
  const int perRow = std::max(numberOfCellsPerRow, 1);
  return (count + perRow - 1) / perRow;
}

void IapManagerDIno::BuildRows() {
  engine::RectTransform* content = listContent.get();
  if (!content) return;
  auto self = handle<IapManagerDIno>();
  // Each row gets this callback, which goes through the handle so that a press after the shop is
  // gone does nothing.
  const auto onBuy = [self](const std::string& identifier) {
    if (auto* shop = self.get()) shop->BuyBtnCallback(identifier);
  };
  for (int row = 0; row < GetNumberOfCells(); ++row) {
    IAPItemGridView& view =
        IAPItemGridView::Build(&content->transform(), std::max(numberOfCellsPerRow, 1), row);
    // The second argument is the index of the row's first product: at 3 per row, row 2 starts at
    // product 6.
    view.SetData(inAppUnits, row * numberOfCellsPerRow, onBuy);
    rows.push_back(view.handle<IAPItemGridView>());
  }
  // Each row takes its cell height plus 24, and one more 24 closes the list, so the scroll area
  // covers all rows. The value is the same 24 that BuildList passes to ScrollList.
  content->setSizeDelta(
      {0, static_cast<float>(GetNumberOfCells()) * (IapItem::kSize.y + 24.0f) + 24.0f});
}

// Prefers the pressed product if its identifier matches, and otherwise searches the catalogue by
// identifier.
InAppUnit::Ptr IapManagerDIno::ProductFor(const std::string& identifier) const {
  // Two catalogue products can share a store id: the one pressed is the one sold.
  if (pressedUnit && pressedUnit->identifier == identifier) return pressedUnit;
  return InAppUnit::FindByIdentifier(identifier);
}

// Starts a purchase and returns at once; the outcome arrives later through the callback. An empty
// or unknown identifier starts nothing. btnPressSafety covers only the time inside this method,
// while processingPurchaseSafety stays set until a completion handler clears it.
void IapManagerDIno::BuyBtnCallback(const std::string& identifier) {
  if (btnPressSafety || processingPurchaseSafety) return;
  btnPressSafety = true;
  const InAppUnit::Ptr unit = identifier.empty() ? nullptr : ProductFor(identifier);
  if (unit) {
    // The kind is read from the identifier's text: one containing "chest" leads to the reveal, and
    // any other to the flying coins.
    const bool chest = identifier.find("chest") != std::string::npos;
    auto self = handle<IapManagerDIno>();
    auto callback = [self, chest](const std::string& id, Tovrik::PurchaseCompletionStatus status) {
      IapManagerDIno* shop = self.get();
      // A null shop means it was destroyed while the purchase was open, so neither a completion
      // handler nor an animation can run here.
      if (!shop) {
        // The shop closed while the store answered: what was bought still joins the player now.
        if (status != Tovrik::PurchaseCompletionStatus::Success) return;
        if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(id))
          InAppGrant::ShowOnHub(claimed->creature);
        return;
      }
      if (chest) {
        shop->OnPurchaseProductCompletedChest(id, status);
      } else {
        shop->OnPurchaseProductCompleted(id, status);
      }
    };
    // The initialization check comes first, so GetInstance isn't called without a ready service.
    // The grant for this unit is handed over with the purchase.
    const bool started =
        Tovrik::IAPManager::IsInitialized() && Tovrik::IAPManager::GetInstance().PurchaseProduct(
                                                   identifier, callback, InAppGrant::Of(*unit));
    // When the store refuses to start, this stays false and no spinner appears, so the player can
    // press again.
    processingPurchaseSafety = started;
    if (started)
      if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(true);
  }
  btnPressSafety = false;
}

// Finishes a purchase without a chest. A status other than Success only releases the purchase lock
// and hides the spinner.
void IapManagerDIno::OnPurchaseProductCompleted(const std::string& identifier,
                                                Tovrik::PurchaseCompletionStatus status) {
  processingPurchaseSafety = false;
  if (status == Tovrik::PurchaseCompletionStatus::Success) {
    ResourcesData& wallet = ResourcesData::sharedManager();
    // Both balances must be read before ClaimPurchase, because the claim credits the wallet. With
    // 100 coins held and 50 bought, the counter has to start at 100, not at 150.
    const int coinsBefore = wallet.AmountOfResources(kCoins);
    const int bucksBefore = wallet.AmountOfResources(kBucks);
    // An empty result means nothing was claimed, so no sound or animation plays.
    if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier)) {
      SoundManager::PlayShared(&SoundManager::CoinFlyFX);
      if (const int coins = claimed->grant.Amount(kCoins); coins > 0)
        ShowCoinFly(kCoins, coins, coinsBefore);
      if (const int bucks = claimed->grant.Amount(kBucks); bucks > 0)
        ShowCoinFly(kBucks, bucks, bucksBefore);
    }
    UpdateScoreBar();
  }
  HideSpinnerSoon();
}

// Icons start at the pressed button if its handle is still valid, otherwise at emptyRect.
void IapManagerDIno::ShowCoinFly(int resid, int amount, int before) {
  if (IapScoreBar* bar = scorebar.get())
    bar->ShowCredited(resid, before, amount, pressedButtonRect ? pressedButtonRect : emptyRect,
                      kFlyIcons);
}

// Finishes a chest purchase: it claims it, stores the result for the reveal and starts
// ChestReveal. Without a claim nothing is revealed, but the lock is released and the spinner
// hidden all the same.
void IapManagerDIno::OnPurchaseProductCompletedChest(const std::string& identifier,
                                                     Tovrik::PurchaseCompletionStatus status) {
  processingPurchaseSafety = false;
  if (status == Tovrik::PurchaseCompletionStatus::Success) {
    lastInapUnit = ProductFor(identifier);
    lastClaim = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier);
    if (lastClaim) {
      if (UIManager* manager = UIManager::sharedManager()) {
        // AfterClaimAnimation reads this id later to choose the creature, so it must be set before
        // the reveal starts.
        manager->purchasedProductID = lastClaim->grant.creatureId;
        manager->purchaseCoinAmount = lastClaim->grant.Amount(kCoins);
      }
      StartCoroutine(ChestReveal());
    }
  }
  HideSpinnerSoon();
}

// Slides in the completed panel while a temporary card flies from the pressed button to the
// resting card, then swaps the two. Without a resting card or UIManager the flight is skipped, but
// the panel still appears.
engine::Routine IapManagerDIno::ChestReveal() {
  PurchaseCompletedPanel* panel = panelPurchaseCompleted.get();
  if (!panel) co_return;
  // The panel's buttons are switched here and switched again once the card has landed, so the two
  // calls belong together.
  panel->SwitchButtonInteractivity();
  panel->AssignValues();
  // Over everything of the shop: nothing under the reveal (the small packs, the no-ads and
  // restore buttons) can be pressed until the player is home again.
  panel->transform().SetAsLastSibling();
  SlideIn(engine::RectTransform::Of(panel->gameObject()).handle<engine::RectTransform>(), 0.8f);
  IapItem* rest = invisibleIapItem.get();
  UIManager* manager = UIManager::sharedManager();
  if (rest && manager) {
    IapItem& loose = IapItem::Build(&transform(), "LooseChest");
    // Both cards get the same product and the same hidden parts, so the swap at the end of the
    // flight isn't noticeable.
    for (IapItem* cell : {&loose, rest}) {
      cell->AssignMyValues(lastInapUnit);
      // The chest is bought: its card shows what it holds, with no price to press again.
      if (auto* bottom = cell->chestBottomButton.get()) bottom->gameObject().SetActive(false);
      if (auto* buy = cell->chestBtnBuyProd.get()) buy->gameObject().SetActive(false);
    }
    // Hidden during the flight, so the chest isn't seen in two places.
    rest->gameObject().SetActive(false);
    if (auto* from = pressedButtonRect.get())
      loose.transform().setPosition(from->transform().position());
    engine::DOMove(loose.transform(), rest->transform().position(), 1.0f);
    // Matches the one-second move above; a shorter wait would remove the card before it arrives.
    co_await engine::WaitForSeconds(1.0f);
    engine::GameObject::Destroy(loose.gameObject());
    rest->gameObject().SetActive(true);
    // AfterClaimAnimation works on iapItem, so the landed card is handed over here.
    iapItem = invisibleIapItem;
  }
  if (auto* p = panelPurchaseCompleted.get()) p->SwitchButtonInteractivity();
  co_await engine::WaitForSeconds(0.5f);
}

// Plays the opening in steps: the card turns upright for half a second, its coin part goes, and
// half a second later the chest goes too. Then the creature, the coin display and the confetti
// appear. Without a revealed card the waits are skipped.
engine::Routine IapManagerDIno::AfterClaimAnimation() {
  IapItem* cell = iapItem.get();
  if (cell) {
    engine::DOLocalRotate(cell->transform(), {0, 0, 0}, 0.5f);
    co_await engine::WaitForSeconds(0.5f);
    if (auto* coins = cell->chestCoinTypeHolder.get()) coins->SetActive(false);
    co_await engine::WaitForSeconds(0.5f);
    if (auto* chest = cell->chestHolder.get()) chest->SetActive(false);
  }
  UIManager* manager = UIManager::sharedManager();
  // The opened card shows the creature the chest held.
  if (cell && manager && manager->purchasedProductID != 0)
    cell->ShowCreature(manager->purchasedProductID);
  // Id 0 means no creature is known, and LoadProduct then falls back to the running model.
  LoadProduct(manager ? manager->purchasedProductID : 0);
  // LoadProduct sets animProduct only if it finds a model, hence the check before it is raised by
  // 2.5 units.
  if (auto* model = animProduct.get())
    engine::DOLocalMoveY(model->transform(), model->transform().localPosition().y + 2.5f, 1.0f);
  if (auto* panel = panelPurchaseCompleted.get()) panel->ActivateCoinUI();
  StartCoroutine(ConfettiRoutine());
}

engine::Routine IapManagerDIno::ConfettiRoutine() {
  static constexpr int kPieces = 28;
  static const engine::Color kColours[] = {
      engine::Color::FromRGBA8(250, 90, 90), engine::Color::FromRGBA8(250, 210, 60),
      engine::Color::FromRGBA8(90, 200, 120), engine::Color::FromRGBA8(90, 160, 250),
      engine::Color::FromRGBA8(220, 120, 240)};
  engine::Random& random = engine::Process::Current().random();
  while (true) {
    // Each round has its own parent, so one Destroy below removes all 28 pieces.
    engine::GameObject& confetti = ShellUi::Fill("Confetti", &transform());
    for (int i = 0; i < kPieces; ++i) {
      const engine::Vector2 from{random.Range(-500.0f, 500.0f), random.Range(700.0f, 1000.0f)};
      engine::GameObject& piece = ShellUi::Rect("Piece", &confetti.transform(), from, {22, 34});
      // The five colours repeat in order, so piece 27 gets index 2. Raycasts are off so that
      // falling pieces don't block presses on the buttons beneath.
      ShellUi::AddImage(piece, kColours[i % 5]).setRaycastTarget(false);
      piece.transform().setLocalEulerAngles({0, 0, random.Range(0.0f, 90.0f)});
      auto rect = engine::RectTransform::Of(piece).handle<engine::RectTransform>();
      // Every piece drops 1700 units: one starting at 700 ends at -1000, and one starting at 1000
      // ends at -700.
      const engine::Vector2 to{from.x + random.Range(-120.0f, 120.0f), from.y - 1700.0f};
      engine::DOTween::To([rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
                          [rect](engine::Vector2 at) {
                            if (auto* r = rect.get()) r->setAnchoredPosition(at);
                          },
                          to, 3.5f);
    }
    // Equal to the tween's length, so the pieces are removed when their fall is over.
    co_await engine::WaitForSeconds(3.5f);
    engine::GameObject::Destroy(confetti);
  }
}

// Places the creature's model in a new holder that copies the position and rotation of the home
// holder, if there is one. The holder isn't made under the shop's transform, so its handle is kept
// for CrossCallBack to destroy.
void IapManagerDIno::LoadProduct(int productId) {
  UIManager* manager = UIManager::sharedManager();
  engine::GameObject* home = manager ? manager->productHolder.get() : nullptr;
  engine::GameObject& holder = engine::GameObject::Create("ProductHolderForChest");
  if (home) {
    holder.transform().setPosition(home->transform().position());
    holder.transform().setRotation(home->transform().rotation());
  }
  productHolderIAP = holder.handle();
  AnimPreFabsList& models = AnimPreFabsList::Ensure();
  // GetRunningAnimObject may give null, which the check below handles by leaving the holder empty.
  engine::GameObject* model = productId == 0
                                  ? models.GetRunningAnimObject(false)
                                  : &models.GetAnimObject(productId, 1, false, &holder.transform());
  if (!model) return;
  // The running model was fetched without a parent, so it has to be attached here before its local
  // position and angles are set.
  model->transform().SetParent(&holder.transform(), false);
  model->transform().setLocalPosition({8, 0, -0.6f});
  model->transform().setLocalEulerAngles({28, 150, 23});
  animProduct = model->handle();
}

void IapManagerDIno::UpdateScoreBar() {
  if (auto* bar = scorebar.get()) bar->UpdateScoreBar();
}

void IapManagerDIno::HideSpinnerSoon() {
  StartCoroutine(HideSpinner());
}

// Waits a quarter of a second before hiding the spinner; the handle is read after the wait, as the
// spinner may be gone by then.
engine::Routine IapManagerDIno::HideSpinner() {
  co_await engine::WaitForSeconds(0.25f);
  if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(false);
}

// Closes the shop and brings back the home screen. The home products, the start panel and the
// promotion are restored only if panel 2 isn't open above it.
void IapManagerDIno::CrossCallBack() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  UIManager* manager = UIManager::sharedManager();
  // Panel 2 counts as open only if GetPanel returns an object that is neither null nor the
  // manager's own.
  const bool buyPanelOpen =
      manager && manager->GetPanel(2) != &manager->gameObject() && manager->GetPanel(2) != nullptr;
  if (!buyPanelOpen) {
    if (auto* showcase = StartPanelProduct::Instance()) showcase->ShowAllProducts();
    if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
    // The arena start panel's "+$" stepped it aside for the shop: it comes back with the home.
    if (const auto& comeBack = HubServices::Current().startPanelReturnFromPanel) comeBack();
  }
  // Undoes the hiding done in Start, whether or not panel 2 is open.
  ShowHomeCreatures(true);
  // A player with many arena rounds behind them sees the small cross-promotion again.
  if (!buyPanelOpen &&
      ModeLauncher::Current().TotalGameCount() >= TagManager::GetCrossPromoMiniRectEnabledLevel())
    if (auto* loader = Tovrik::AdLoader::Instance()) loader->ShowCrossPromoMiniAd();
  // Destroying the shop alone would leave this separate holder, with its creature, in the scene.
  if (auto* holder = productHolderIAP.get()) engine::GameObject::Destroy(*holder);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace IAP
