/*
 * Builds the offer block and runs it from the tap through the ad to the credit. Build lays out the
 * widgets, Assign sets the currency, amount and score bar, and Start connects the button and
 * begins its pulse. A tap asks for an ad, and the ad's callback leads to OnVideoClosed, which adds
 * the resource and then lets the score bar show the gain. AdSource is not set by Build or Assign,
 * so the owner fills it in before the first tap if it is needed.
 */
#include "src/shop/iap/FreeResoursePrompt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/iap/IapScoreBar.h"

namespace IAP {

namespace {
constexpr const char* kCoinOfferSprite = "Images/InAppPurchase/coin-offer";
constexpr const char* kGemsOfferSprite = "Images/InAppPurchase/gems-offer";
}  // namespace

FreeResoursePrompt& FreeResoursePrompt::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("freeResource", parent, {0, 0}, {860, 260});
  ShellUi::AddImage(root, engine::Color::FromRGBA8(236, 244, 252));
  auto& block = root.AddComponent<FreeResoursePrompt>();
  engine::Transform* r = &root.transform();
  block.txtTitle =
      ShellUi::Label("txtTitle", r, {-170, 70}, {460, 70}, "FREE", 44).handle<engine::Text>();
  block.imgProduct = ShellUi::AddImage(ShellUi::Rect("imgProduct", r, {-340, -20}, {140, 140}),
                                       engine::Color::FromRGBA8(250, 210, 80))
                         .handle<engine::Image>();
  engine::GameObject& icon = ShellUi::Rect("imgResource", r, {-180, -40}, {70, 70});
  block.imgResource = ShellUi::AddImage(icon, engine::Color::white()).handle<engine::Image>();
  // The same rectangle as the icon, kept as the starting place for the score bar's effect when the
  // image handle is empty.
  block.dummyPlace = engine::RectTransform::Of(icon).handle<engine::RectTransform>();
  block.txtValue =
      ShellUi::Label("txtValue", r, {-40, -40}, {200, 80}, "", 48).handle<engine::Text>();
  engine::Button& confirm =
      ShellUi::CaptionButton("btnConfirm", r, {250, -20}, {300, 120}, "Watch Ad");
  block.btnConfirm = confirm.handle<engine::Button>();
  block.objClaimBUtton = confirm.gameObject().handle();
  return block;
}

void FreeResoursePrompt::Start() {
  if (auto* button = btnConfirm.get()) {
    // The listener holds a handle instead of a raw pointer, so a click does nothing once the block
    // can no longer be reached.
    auto self = handle<FreeResoursePrompt>();
    button->onClick.AddListener([self] {
      if (auto* block = self.get()) block->OnConfirmCallback();
    });
  }
  // Stopping earlier routines first keeps a repeated Start from running two pulses at once.
  StopAllCoroutines();
  StartCoroutine(ClaimPulse());
}

// Punches the button's scale about 1, 3, 5 seconds after the start and so on. The handle is looked
// up each time, so a missing button skips the punch without ending the loop.
engine::Routine FreeResoursePrompt::ClaimPulse() {
  co_await engine::WaitForSeconds(1.0f);
  while (true) {
    if (auto* button = objClaimBUtton.get())
      engine::DOPunchScale(button->transform(), {0.25f, 0.25f, 0.25f}, 0.5f, 3, 0.5f);
    co_await engine::WaitForSeconds(2.0f);
  }
}

void FreeResoursePrompt::Assign(int type, int value, engine::Handle<IapScoreBar> scoreBar) {
  currencyType = type;
  resourceValue = value;
  myIapScoreBar = scoreBar;
  SetResourceString("+" + std::to_string(value));
  // Type 1 shows the coin picture and every other type the gems one, though OnVideoClosed credits
  // only types 1 and 3.
  SetProductImage(type == 1 ? kCoinOfferSprite : kGemsOfferSprite);
  SetResourceImage(ResourceUtility::ResourceImageGetter(type));
}

void FreeResoursePrompt::OnConfirmCallback() {
  SoundManager::PlayShared(&SoundManager::TapButton);
  if (waitingForAd_) return;  // one ad at a time
  // Set before the ad is requested, so the guard already holds if the callback arrives during the
  // call, and OnVideoClosed can clear it.
  waitingForAd_ = true;
  auto self = handle<FreeResoursePrompt>();
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self](bool watched) {
        if (auto* block = self.get()) block->OnVideoClosed(watched);
      },
      AdSource);
}

void FreeResoursePrompt::OnVideoClosed(bool watched) {
  // Cleared before the early returns, so an unwatched ad or a failed credit still lets the player
  // tap again.
  waitingForAd_ = false;
  if (!watched) return;
  if (currencyType != 1 && currencyType != 3) return;
  ResourcesData& wallet = ResourcesData::sharedManager();
  // Read before the credit because the bar needs the old balance: with 500 owned and 100 given, it
  // receives 500 and 100.
  const int before = wallet.AmountOfResources(currencyType);
  // A refused credit ends here, with no sound and no gain shown.
  if (!wallet.AddResource(currencyType, resourceValue, true)) return;
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  if (IapScoreBar* bar = myIapScoreBar.get()) {
    auto from =
        imgResource
            ? engine::RectTransform::Of(imgResource->gameObject()).handle<engine::RectTransform>()
            : dummyPlace;
    bar->ShowCredited(currencyType, before, resourceValue, from, 10);
  }
}

void FreeResoursePrompt::SetTitle(const std::string& text) {
  if (auto* label = txtTitle.get()) label->setText(text);
}

void FreeResoursePrompt::SetResourceString(const std::string& text) {
  if (auto* label = txtValue.get()) label->setText(text);
}

void FreeResoursePrompt::SetProductImage(const std::string& sprite) {
  if (auto* image = imgProduct.get()) image->setSprite(sprite);
}

void FreeResoursePrompt::SetResourceImage(const std::string& sprite) {
  if (auto* image = imgResource.get()) image->setSprite(sprite);
}

}  // namespace IAP
