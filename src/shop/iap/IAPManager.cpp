/*
 * Fills a row with purchase buttons for the store's products and takes one purchase at a time from
 * press to credit. Initialize adds the buttons; a press reaches onCoinPurchaseBtnPressed, which
 * remembers the button, shows the spinner and starts the purchase, and
 * CoinPurchaseCompleteCallback claims it and resets both. pressedBtn is the lock between these two
 * ends. The callbacks hold handles and not pointers, because the panel can be destroyed while a
 * purchase is still running.
 */
#include "src/shop/iap/IAPManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/purchases/IAPManager.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/PurchaseButton.h"

namespace {

// The amount a coin pack shows: the last part of its typed amount ("1,400" gives "400").
std::string LastPart(const std::string& typedAmount) {
  const auto parts = AppDelegate::ComponentsSeparatedByString(typedAmount, ",");
  return parts.empty() ? std::string() : parts.back();
}

// Matches by substring, so a key accepts every product name that contains it; an empty key list
// accepts nothing.
bool ListedFor(const InAppUnit& unit, const std::vector<std::string>& keys) {
  for (const auto& key : keys)
    if (unit.inAppName.find(key) != std::string::npos) return true;
  return false;
}

}  // namespace

engine::GameObject& IAPManager::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("CoinPurchasePanel", parent, {0, 0}, {1000, 150});
  auto& panel = root.AddComponent<IAPManager>();
  auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
  row.setSpacing(30);
  row.setChildAlignment(engine::TextAnchor::MiddleCenter);
  // The root is its own button holder, since the layout group that arranges the buttons sits on
  // it.
  panel.buttonHolder = root.transform().handle<engine::Transform>();
  return root;
}

IAPManager* IAPManager::SharedManager() {
  return core::SceneInstance<IAPManager>::Get();
}

void IAPManager::Awake() {
  // The first instance keeps the shared slot; a later one does not replace it while it is there.
  if (!SharedManager()) core::SceneInstance<IAPManager>::Set(*this);
}

void IAPManager::Initialize(int type) {
  CurrencyType = type;
  if (type != 1 && type != 3) return;
  if (!Tovrik::IAPManager::IsInitialized()) return;  // the store has not listed its products yet
  Tovrik::IAPManager& store = Tovrik::IAPManager::GetInstance();
  engine::Transform* holder = buttonHolder.get();
  if (!holder) return;
  for (const auto& product : store.GetAllInAppUnit()) {
    if (!product) continue;
    // The button sells the catalogue's unit, found by the name in the store's record. A product
    // the catalogue does not know gets no button.
    const auto unit = InAppUnit::LoadInAppForIdentifier(product->inAppName);
    if (!unit) continue;
    // Bucks are asked for by product type 0, which no product of the catalogue has.
    const bool listed = type == 1 ? ListedFor(*unit, strInAppCoinsArray) : unit->product_type == 0;
    if (!listed) continue;
    PurchaseButton& button = PurchaseButton::Build(holder, unit->identifier);
    button.CurrencyType = type;
    button.product = unit;
    button.imgCurrencySprite = ResourceUtility::ResourceImageGetter(type);
    button.inGameValue = LastPart(unit->amount_current);
    button.realWorldValue = store.GetLocalizedPriceString(unit->identifier);
    // Panel and button are looked up again at press time, so a click after either is gone does
    // nothing.
    auto self = handle<IAPManager>();
    auto pressed = button.handle<PurchaseButton>();
    if (auto* b = button.button.get())
      b->onClick.AddListener([self, pressed] {
        if (auto* panel = self.get())
          if (auto* which = pressed.get()) panel->onCoinPurchaseBtnPressed(*which);
      });
    button.Initialize();
    buttons.push_back(pressed);
  }
}

void IAPManager::onCoinPurchaseBtnPressed(PurchaseButton& button) {
  if (pressedBtn || !button.product) return;  // one purchase at a time
  ShowLoadingPanel();
  // Set before the store is called, so that a completion raised during that call would already
  // find its button and could release the lock.
  pressedBtn = button.handle<PurchaseButton>();
  auto self = handle<IAPManager>();
  // Each button sells its own product, also where two products share a store id.
  const bool started = Tovrik::IAPManager::IsInitialized() &&
                       Tovrik::IAPManager::GetInstance().PurchaseProduct(
                           button.product->identifier,
                           [self](const std::string& id, Tovrik::PurchaseCompletionStatus status) {
                             if (auto* panel = self.get()) {
                               panel->CoinPurchaseCompleteCallback(id, status);
                             } else if (status == Tovrik::PurchaseCompletionStatus::Success) {
                               // With the panel gone the purchase still has to be claimed, or its
                               // content would not be credited here; only the flying icons are
                               // lost.
                               Tovrik::IAPManager::GetInstance().ClaimPurchase(id);
                             }
                           },
                           InAppGrant::Of(*button.product));
  // Undo the lock and the spinner by hand when nothing was started. A pressedBtn left set would
  // turn away every later press.
  if (!started) {
    pressedBtn = {};
    HideLoadingPanel();
  }
}

void IAPManager::CoinPurchaseCompleteCallback(const std::string& identifier,
                                              Tovrik::PurchaseCompletionStatus status) {
  // Read before the reset below. It may be null if the button is gone; the claim still goes
  // through, just without icons.
  PurchaseButton* button = pressedBtn.get();
  if (status == Tovrik::PurchaseCompletionStatus::Success) {
    // Credited and taken off the pending list together, at once; the icons only show it.
    const auto claimed = Tovrik::IAPManager::GetInstance().ClaimPurchase(identifier);
    ResourceClaimAnimation* fly = ResourceClaimAnimation::Instance();
    if (claimed && fly && button) {
      SoundManager::PlayShared(&SoundManager::CoinFlyFX);
      fly->PlayResourceClaimAnimation(
          CurrencyType, 10,
          engine::RectTransform::Of(button->gameObject()).handle<engine::RectTransform>(),
          rectCoinPos, transform().root(), nullptr, false, true);
    }
  }
  // Reached on every status, so a purchase that did not succeed also frees the buttons and removes
  // the spinner.
  pressedBtn = {};
  HideLoadingPanel();
}

void IAPManager::ShowLoadingPanel() {
  if (auto* spinner = loadingPanel.get()) spinner->SetActive(true);
}

void IAPManager::HideLoadingPanel() {
  if (auto* spinner = loadingPanel.get()) spinner->SetActive(false);
}

void IAPManager::CrossCallback() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  engine::GameObject::Destroy(gameObject());
}
