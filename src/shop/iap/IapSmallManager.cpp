/*
 * Runs the shortfall prompt from the waiting price to a credited purchase. Start measures the gap
 * between price and wallet and either swaps itself for the ad-only prompt or plays the opening
 * animation, which also fills in the offers, the close button and the ad. A press on an offer goes
 * to the purchase service, and its completion claims the goods, updates the score bar and hides
 * the spinner. The gap is not stored: each step works it out again from ProductBuyPrice and the
 * wallet, so the price must stay in place while the prompt is filled.
 */
#include "src/shop/iap/IapSmallManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/FreeResoursePrompt.h"
#include "src/shop/iap/IAPItemGridView.h"
#include "src/shop/iap/IAPLoadingPanel.h"
#include "src/shop/iap/IapItem.h"
#include "src/shop/iap/IapScoreBar.h"
#include "src/shop/iap/IapSmallAdPrompter.h"
#include "src/shop/iap/ShortfallRules.h"

namespace IAP {

namespace {

// Parses the price twice, since the resource is not known until the first pass. That pass uses a
// held amount of 0 just to learn the type; the second uses what the wallet holds of it. A price in
// bucks is thus measured against bucks, not coins. Returns nullopt when the price cannot be
// parsed.
std::optional<ShortfallRules::Gap> CurrentGap() {
  const std::string& price = AppDelegate::sharedManager().ProductBuyPrice;
  const auto parsed = ShortfallRules::GapOf(price, 0);
  if (!parsed) return std::nullopt;
  const int held = ResourcesData::sharedManager().AmountOfResources(parsed->resource);
  return ShortfallRules::GapOf(price, held);
}

}  // namespace

// Creates the parts and stores handles to them; the headline stays empty and the buttons do
// nothing until AssignPanel runs.
engine::GameObject& IapSmallManager::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("IAPSmall", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f});
  auto& prompt = root.AddComponent<IapSmallManager>();
  engine::GameObject& box = ShellUi::Rect("imgBg", &root.transform(), {0, 0}, {980, 1500});
  prompt.imgBg =
      ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140)).handle<engine::Image>();
  engine::Transform* b = &box.transform();
  engine::Text& headline = ShellUi::Label("txtPrompt", b, {0, 650}, {760, 100}, "", 60);
  headline.setColor(engine::Color::white());
  prompt.txtPrompt = headline.handle<engine::Text>();
  prompt.btnCrossButton = ShellUi::CaptionButton("btnCrossButton", b, {420, 650}, {110, 110}, "X")
                              .handle<engine::Button>();
  IapScoreBar& bar = IapScoreBar::Build(b);
  engine::RectTransform::Of(bar.gameObject()).setAnchoredPosition({0, 520});
  prompt.scoreBar = bar.handle<IapScoreBar>();
  // The coin image of the bar doubles as the starting place for credited resources, used when
  // dummyTrans is not set.
  prompt.dummyPlace = bar.coinImageRect;
  engine::GameObject& cells = ShellUi::Rect("imgCellBg", b, {0, 60}, {760, 500});
  prompt.imgCellBg =
      ShellUi::AddImage(cells, engine::Color::FromRGBA8(12, 50, 92)).handle<engine::Image>();
  engine::GameObject& content = ShellUi::Fill("Content", &cells.transform());
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.setChildAlignment(engine::TextAnchor::MiddleCenter);
  prompt.listContent = engine::RectTransform::Of(content).handle<engine::RectTransform>();
  FreeResoursePrompt& free = FreeResoursePrompt::Build(b);
  engine::RectTransform::Of(free.gameObject()).setAnchoredPosition({0, -420});
  prompt.freeResource = free.handle<FreeResoursePrompt>();
  prompt.loadingPanel = IAPLoadingPanel::Build(&root.transform()).handle<IAPLoadingPanel>();
  return root;
}

// A parsed price is not enough: once the wallet covers it the shortfall is no longer above 0 and
// this turns false, even though the price is still stored.
bool IapSmallManager::HasShortfall() {
  const auto gap = CurrentGap();
  return gap && gap->shortfall > 0;
}

// Called by the close buttons of both shortfall prompts. A completed purchase does not call it.
void IapSmallManager::ForgetShortfall() {
  AppDelegate::sharedManager().ProductBuyPrice.clear();
}

IapSmallManager* IapSmallManager::SharedManager() {
  return core::SceneInstance<IapSmallManager>::Get();
}

// The first live instance keeps the slot; another one built meanwhile does not replace it.
void IapSmallManager::Awake() {
  if (!SharedManager()) core::SceneInstance<IapSmallManager>::Set(*this);
}

void IapSmallManager::Start() {
  LoadOnlyInapp();
}

// Chooses between the two prompts. A price that cannot be parsed is treated like a small gap,
// because without a gap there is nothing to pick offers for.
void IapSmallManager::LoadOnlyInapp() {
  const auto gap = CurrentGap();
  if (!gap || ShortfallRules::IsSmall(*gap)) {
    LoadOnlyAd();
    return;
  }
  // Hidden until the box has finished its bounce; the callback in LoadAnimation turns it on again.
  if (auto* cells = imgCellBg.get()) cells->gameObject().SetActive(false);
  LoadAnimation();
}

// Replaces this prompt with the ad-only one, placed on the game canvas or, without one, beside
// this prompt. The price is left alone on purpose: the new prompt reads it in its own Start.
void IapSmallManager::LoadOnlyAd() {
  UIManager* manager = UIManager::sharedManager();
  engine::GameObject* canvas = manager ? manager->GameCanvas.get() : nullptr;
  IapSmallAdPrompter::Build(canvas ? &canvas->transform() : transform().parent());
  engine::GameObject::Destroy(gameObject());
}

void IapSmallManager::LoadAnimation() {
  engine::Image* bg = imgBg.get();
  engine::Image* cells = imgCellBg.get();
  if (bg) bg->transform().setLocalScale({0.2f, 0.2f, 1});
  if (cells) cells->transform().setLocalScale({0, 0, 1});
  // Filled before the tweens start and before the check on the background, so a missing background
  // costs the animation but not the content.
  CheckAssign();
  if (!bg) return;
  // The callback runs 0.45 s later (three steps of 0.15 s), when the prompt may already be closed,
  // so it keeps a handle and checks it.
  auto cellsRef = imgCellBg;
  engine::DOTween::Sequence()
      .Append(engine::DOScale(bg->transform(), 1.2f, 0.15f))
      .Append(engine::DOScale(bg->transform(), 0.8f, 0.15f))
      .Append(engine::DOScale(bg->transform(), 1.0f, 0.15f))
      .AppendCallback([cellsRef] {
        engine::Image* image = cellsRef.get();
        if (!image) return;
        image->gameObject().SetActive(true);
        engine::Transform& t = image->transform();
        // A second sequence, since the cells may start only once they are active: 0.8 s of
        // scaling, then a 0.5 s punch.
        engine::DOTween::Sequence()
            .Append(engine::DOScale(t, 1.0f, 0.25f))
            .Append(engine::DOScale(t, 0.9f, 0.25f))
            .Append(engine::DOScale(t, 1.0f, 0.3f))
            .Append(engine::DOPunchPosition(t, {0, 15, 0}, 0.5f, 1, 0));
      });
}

// Loads the packs named in strInAppPacks, skipping keys that give no unit, and lets ShortfallRules
// choose among them. Without a gap the panel is still assigned, with an empty list, so that its
// close button works.
void IapSmallManager::CheckAssign() {
  const InAppUnit::List offers = [this] {
    InAppUnit::List loaded;
    for (const auto& key : strInAppPacks)
      if (auto unit = InAppUnit::PopulateAllInappUnit(key)) loaded.push_back(std::move(unit));
    return loaded;
  }();
  const auto gap = CurrentGap();
  AssignPanel(gap ? ShortfallRules::PickOffers(offers, *gap) : InAppUnit::List{});
}

void IapSmallManager::AssignPanel(const InAppUnit::List& picked) {
  const auto gap = CurrentGap();
  // Type 0 stands for no gap; further down it keeps the ad offer from being assigned.
  const int type = gap ? gap->resource : 0;
  if (auto headline = ShortfallRules::Headline(type))
    if (auto* text = txtPrompt.get()) text->setText(*headline);
  if (auto* button = btnCrossButton.get()) {
    auto self = handle<IapSmallManager>();
    // Clearing first keeps one close handler when the panel is assigned again.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (auto* prompt = self.get()) prompt->CrossCallBack();
    });
  }
  // Rebuilt from the picked names through LoadInAppForIdentifier; a name that does not load is
  // left out, so the row can hold fewer cells than were picked.
  inAppUnits.clear();
  for (const auto& unit : picked)
    if (auto main = InAppUnit::LoadInAppForIdentifier(unit->inAppName)) inAppUnits.push_back(main);
  if (engine::RectTransform* content = listContent.get(); content && !inAppUnits.empty()) {
    auto self = handle<IapSmallManager>();
    IAPItemGridView& row = IAPItemGridView::Build(&content->transform(), kCellsPerRow, 0);
    row.SetData(inAppUnits, 0, [self](const std::string& identifier) {
      if (auto* prompt = self.get()) prompt->BuyBtnCallback(identifier);
    });
    row.LoadItemAnimation();
  }
  if (auto* free = freeResource.get(); free && type != 0) {
    free->Assign(type, ShortfallRules::FreeAmount(type), scoreBar);
    free->AdSource = AdSource;
  }
}

void IapSmallManager::BuyBtnCallback(const std::string& identifier) {
  spdlog::info("[shop] IapSmallManager initiating iap for {}", identifier);
  // One purchase at a time: presses are ignored from a successful start until the completion
  // clears the flag.
  if (identifier.empty() || processingPurchaseSafety) return;
  // The remembered unit is used only if it matches the pressed identifier; otherwise the unit is
  // looked up, so the grant handed over belongs to the product being bought.
  InAppUnit::Ptr unit = pressedUnit && pressedUnit->identifier == identifier
                            ? pressedUnit
                            : InAppUnit::FindByIdentifier(identifier);
  if (!unit || !Tovrik::IAPManager::IsInitialized()) return;
  auto self = handle<IapSmallManager>();
  const bool started = Tovrik::IAPManager::GetInstance().PurchaseProduct(
      identifier,
      [self](const std::string& id, Tovrik::PurchaseCompletionStatus status) {
        // The purchase can outlast the prompt, so the result goes through a handle, and a success
        // without a prompt is claimed right here.
        if (auto* prompt = self.get()) {
          prompt->OnPurchaseProductCompleted(id, status);
        } else if (status == Tovrik::PurchaseCompletionStatus::Success) {
          Tovrik::IAPManager::GetInstance().ClaimPurchase(id);  // closed meanwhile: still granted
        }
      },
      InAppGrant::Of(*unit));
  // A purchase that did not start leaves the flag false and the spinner hidden, so the player can
  // press again.
  processingPurchaseSafety = started;
  if (started)
    if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(true);
}

// Ends a purchase whatever its status: the flag is cleared and the spinner hidden on failure too.
void IapSmallManager::OnPurchaseProductCompleted(const std::string& identifier,
                                                 Tovrik::PurchaseCompletionStatus status) {
  processingPurchaseSafety = false;
  if (status == Tovrik::PurchaseCompletionStatus::Success) {
    spdlog::info("[shop] shortfall prompt bought {}", identifier);
    ResourcesData& wallet = ResourcesData::sharedManager();
    // Both balances must be read before ClaimPurchase, which credits the goods. With 300 coins
    // held and a grant of 1000, the bar is given 300 and 1000; read afterwards, the balance would
    // already include the grant.
    const int coins = wallet.AmountOfResources(ShortfallRules::kCoins);
    const int bucks = wallet.AmountOfResources(ShortfallRules::kBucks);
    if (auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier)) {
      if (IapScoreBar* bar = scoreBar.get()) {
        auto from = dummyTrans ? dummyTrans : dummyPlace;
        bar->ShowCredited(ShortfallRules::kCoins, coins,
                          claimed->grant.Amount(ShortfallRules::kCoins), from, 10);
        bar->ShowCredited(ShortfallRules::kBucks, bucks,
                          claimed->grant.Amount(ShortfallRules::kBucks), from, 10);
      }
    }
  }
  StartCoroutine(HideSpinner());
}

engine::Routine IapSmallManager::HideSpinner() {
  co_await engine::WaitForSeconds(0.25f);
  if (auto* spinner = loadingPanel.get()) spinner->gameObject().SetActive(false);
}

void IapSmallManager::CrossCallBack() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  ForgetShortfall();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace IAP
