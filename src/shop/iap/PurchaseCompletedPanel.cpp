/*
 * Shows what a bought chest gave and leads the player back to the hub. Build parks the panel below
 * the screen with its result hidden; AssignValues fills it from the creature id and coin amount in
 * UIManager, and ActivateCoinUI makes the result visible. The first tap on the claim button starts
 * the shop's closing animation and GoHome side by side. GoHome flies the coins, restores the hub's
 * product holder and destroys the shop. The wallet is only read here, never changed.
 */
#include "src/shop/iap/PurchaseCompletedPanel.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/catalogue/InAppGrant.h"
#include "src/shop/iap/IapManagerDIno.h"

namespace {

constexpr int kCoins = 1;
constexpr float kHiddenY = -2200.0f;  // below the screen until a chest is revealed

// Makes an empty white label and returns its handle, ready to be stored in the panel.
engine::Handle<engine::Text> WhiteLabel(const char* name, engine::Transform* parent,
                                        engine::Vector2 at, engine::Vector2 size, int fontSize) {
  engine::Text& text = ShellUi::Label(name, parent, at, size, "", fontSize);
  text.setColor(engine::Color::white());
  return text.handle<engine::Text>();
}

void Show(const engine::Handle<engine::Text>& ref, bool shown) {
  if (auto* text = ref.get()) text->gameObject().SetActive(shown);
}

}  // namespace

// The panel is built complete but out of sight: placed at kHiddenY, with ShowResult(false) hiding
// the result parts. Moving it into view is left to the caller.
engine::GameObject& PurchaseCompletedPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("panelPurchaseCompleted", parent);
  engine::RectTransform::Of(root).setAnchoredPosition({0, kHiddenY});
  ShellUi::AddImage(root, engine::Color{0.02f, 0.12f, 0.25f, 0.92f});
  auto& panel = root.AddComponent<PurchaseCompletedPanel>();
  engine::Transform* r = &root.transform();
  engine::GameObject& counter = ShellUi::Rect("OwnedCoins", r, {0, 820}, {360, 100});
  ShellUi::AddImage(counter, engine::Color::FromRGBA8(230, 236, 244));
  engine::GameObject& barIcon = ShellUi::Rect("Icon", &counter.transform(), {-130, 0}, {70, 70});
  ShellUi::AddImage(barIcon, engine::Color::white(), ResourceUtility::ResourceImageGetter(kCoins));
  panel.coinImageRectofResourceBar =
      engine::RectTransform::Of(barIcon).handle<engine::RectTransform>();
  panel.textOwnedCoinAmount =
      ShellUi::Label("textOwnedCoinAmount", &counter.transform(), {40, 0}, {240, 100}, "", 46)
          .handle<engine::Text>();
  panel.textCongrats = WhiteLabel("textCongrats", r, {0, 620}, {900, 110}, 72);
  panel.textCongrats.get()->setText("Congratulations!");
  panel.textProductName = WhiteLabel("textProductName", r, {0, -380}, {900, 90}, 60);
  panel.textDetailOfPurchase = WhiteLabel("textDetailOfPurchase", r, {0, -480}, {980, 80}, 42);
  engine::GameObject& coins = ShellUi::Rect("stackCoin", r, {-60, -600}, {90, 90});
  ShellUi::AddImage(coins, engine::Color::white(), ResourceUtility::ResourceImageGetter(kCoins));
  panel.stackCoin = coins.handle();
  panel.coinImageRect = engine::RectTransform::Of(coins).handle<engine::RectTransform>();
  panel.plusSign =
      ShellUi::Label("plusSign", r, {-140, -600}, {60, 90}, "+", 60).gameObject().handle();
  panel.textCoinAmount = WhiteLabel("textCoinAmount", r, {110, -600}, {260, 90}, 50);
  engine::GameObject& glow = ShellUi::Rect("imgCoinGlow", r, {-60, -600}, {150, 150});
  panel.imgCoinGlow =
      ShellUi::AddImage(glow, engine::Color{1.0f, 0.85f, 0.3f, 0.35f}).handle<engine::Image>();
  // The glow is created after the coin icon but has to be drawn behind it, so it becomes the first
  // sibling.
  glow.transform().SetSiblingIndex(0);
  panel.btnClaim = ShellUi::CaptionButton("btnClaim", r, {0, -780}, {420, 130}, "Claim")
                       .handle<engine::Button>();
  panel.ShowResult(false);
  return root;
}

PurchaseCompletedPanel* PurchaseCompletedPanel::Sharedmanager() {
  return core::SceneInstance<PurchaseCompletedPanel>::Get();
}

// The first live panel holds the slot; a later one does not take it over.
void PurchaseCompletedPanel::Awake() {
  if (!Sharedmanager()) core::SceneInstance<PurchaseCompletedPanel>::Set(*this);
}

// Turns the rays and the glow by time, not by frame, so the speed does not depend on the frame
// rate: 20 degrees a second is a full turn in 18 s, 45 degrees a second one in 8 s. The rays do
// not exist until ActivateCoinUI creates them, hence the check.
void PurchaseCompletedPanel::Update() {
  if (auto* rays = rayEffect.get()) {
    engine::Transform& t = rays->transform();
    t.setLocalEulerAngles(
        t.localEulerAngles() +
        engine::Vector3{0, 0, 20.0f * engine::Process::Current().clock().deltaTime()});
  }
  if (auto* glow = imgCoinGlow.get()) {
    engine::Transform& t = glow->transform();
    t.setLocalEulerAngles(
        t.localEulerAngles() +
        engine::Vector3{0, 0, 45.0f * engine::Process::Current().clock().deltaTime()});
  }
}

// Call it once UIManager holds the new purchase, since id and coins are read from there; without a
// manager both count as 0. An unknown id leaves the name empty, while the coin texts are still
// filled: 500 coins read "500 coin".
void PurchaseCompletedPanel::AssignValues() {
  UIManager* manager = UIManager::sharedManager();
  const int productId = manager ? manager->purchasedProductID : 0;
  const int coins = manager ? manager->purchaseCoinAmount : 0;
  productInfo = DBProductInfo::GetProductInfo(productId);
  isActive = true;
  // Hides the hub's products while the panel is up; GoHome shows them again.
  if (manager)
    if (auto* holder = manager->productHolder.get()) holder->SetActive(false);
  const std::string name = productInfo ? productInfo->product_name.value_or("") : "";
  ShowOwnedCoins();
  if (auto* text = textProductName.get()) text->setText(name);
  if (auto* text = textCoinAmount.get()) text->setText(std::to_string(coins) + " coin");
  if (auto* text = textDetailOfPurchase.get())
    text->setText("You got " + name + " and " + std::to_string(coins) + " coin");
  if (auto* button = btnClaim.get()) {
    // Assigning twice would otherwise leave two claim handlers on the button.
    button->onClick.RemoveAllListeners();
    auto self = handle<PurchaseCompletedPanel>();
    button->onClick.AddListener([self] {
      if (auto* panel = self.get()) panel->ButtonClaimCallback();
    });
  }
}

void PurchaseCompletedPanel::ShowOwnedCoins() {
  if (auto* text = textOwnedCoinAmount.get())
    text->setText(std::to_string(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

// Flips the current state instead of setting one, so calls have to come in pairs to leave the
// button as it was.
void PurchaseCompletedPanel::SwitchButtonInteractivity() {
  if (auto* button = btnClaim.get()) button->setInteractable(!button->interactable());
}

// Switches the result parts together. The claim button, the owned-coins counter and the rays are
// not touched here.
void PurchaseCompletedPanel::ShowResult(bool shown) {
  Show(textProductName, shown);
  Show(textDetailOfPurchase, shown);
  Show(textCongrats, shown);
  Show(textCoinAmount, shown);
  for (auto* obj : {plusSign.get(), stackCoin.get()})
    if (obj) obj->SetActive(shown);
  if (auto* glow = imgCoinGlow.get()) glow->gameObject().SetActive(shown);
}

void PurchaseCompletedPanel::ActivateCoinUI() {
  ShowResult(true);
  // The rays are made on the first call and reused afterwards, so revealing again does not stack a
  // second image.
  if (!rayEffect) {
    engine::GameObject& rays = ShellUi::Rect("RayEffect", &transform(), {0, 150}, {620, 620});
    engine::Image& image = ShellUi::AddImage(rays, engine::Color{1.0f, 0.9f, 0.5f, 0.3f});
    // The rays cover a large area and must not catch taps meant for other controls.
    image.setRaycastTarget(false);
    rays.transform().SetSiblingIndex(0);  // behind the chest and the texts
    rayEffect = image.handle<engine::Image>();
  }
}

void PurchaseCompletedPanel::ButtonClaimCallback() {
  // The first tap raises the counter to 1 and goes on; a second makes it 2 and returns. Without
  // this, repeated taps would start GoHome several times. AssignValues does not reset the counter.
  if (++claimTapCOunt != 1) return;
  SoundManager::PlayShared(&SoundManager::iapChestOpen);
  // Both routines run on this panel at the same time; GoHome does not wait for the shop's
  // animation to end but goes by its own delays.
  if (auto* shop = IAP::IapManagerDIno::SharedManager())
    StartCoroutine(shop->AfterClaimAnimation());
  StartCoroutine(GoHome());
}

// Runs on a fixed timetable: 2 s for the chest, then the coin flight, 3 s for that to land, and
// the return to the hub about 5 s after the tap.
engine::Routine PurchaseCompletedPanel::GoHome() {
  co_await engine::WaitForSeconds(2.0f);
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  UIManager* manager = UIManager::sharedManager();
  const int coins = manager ? manager->purchaseCoinAmount : 0;
  // A purchase without coins skips the flight but keeps the same waits.
  if (ResourceClaimAnimation* fly = ResourceClaimAnimation::Instance(); fly && coins > 0) {
    // The coins were credited with the purchase and the counter shows them already; the icons
    // only fly the chest's coins into it, over the shop, on its canvas.
    engine::Transform* shop = transform().parent();
    fly->PlayResourceClaimAnimation(kCoins, 20, coinImageRect, coinImageRectofResourceBar,
                                    shop ? shop->parent() : nullptr, nullptr, false, true);
  }
  // Sets the counter from the wallet, whether or not the icons flew.
  ShowOwnedCoins();
  co_await engine::WaitForSeconds(3.0f);
  // Looked up after the waits, because the shop may have closed during them.
  IAP::IapManagerDIno* shop = IAP::IapManagerDIno::SharedManager();
  if (manager)
    if (auto* holder = manager->productHolder.get()) holder->SetActive(true);
  if (shop) {
    if (auto* holder = shop->productHolderIAP.get()) engine::GameObject::Destroy(*holder);
    spdlog::info("[shop] new prod bought");
    // lastClaim belongs to the shop, so the creature is passed to the hub before the shop is
    // destroyed.
    if (shop->lastClaim) InAppGrant::ShowOnHub(shop->lastClaim->creature);
    engine::GameObject::Destroy(shop->gameObject());
  }
  // Comes last, once the holder is active again and the bought creature has been handed to the
  // hub.
  if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
}
