/*
 * Shows the player's coins and bucks and animates amounts that have just been credited. Build
 * makes the two counters, and Start fills them and subscribes to wallet changes, so the texts
 * follow the balance until OnDestroy ends the subscription. ShowCredited only animates: it never
 * changes the wallet, and its caller must supply the balance from before the credit.
 */
#include "src/shop/iap/IapScoreBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"

namespace IAP {

namespace {
constexpr int kCoins = 1;
constexpr int kBucks = 3;

// Builds one counter and gives back two things: the text handle as the result and the icon's
// rectangle through the icon parameter. The icon is where flying resources land.
engine::Handle<engine::Text> Counter(engine::Transform* bar, const char* name, float x, int resid,
                                     engine::Handle<engine::RectTransform>& icon) {
  engine::GameObject& box = ShellUi::Rect(name, bar, {x, 0}, {300, 90});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(230, 236, 244));
  engine::GameObject& image = ShellUi::Rect("Icon", &box.transform(), {-110, 0}, {70, 70});
  ShellUi::AddImage(image, engine::Color::white(), ResourceUtility::ResourceImageGetter(resid));
  icon = engine::RectTransform::Of(image).handle<engine::RectTransform>();
  return ShellUi::Label("Text", &box.transform(), {40, 0}, {200, 90}, "", 42)
      .handle<engine::Text>();
}
}  // namespace

IapScoreBar& IapScoreBar::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("IapScoreBar", parent, {0, 0}, {700, 100});
  auto& bar = root.AddComponent<IapScoreBar>();
  bar.textCoins = Counter(&root.transform(), "Coins", -170, kCoins, bar.coinImageRect);
  bar.textBucks = Counter(&root.transform(), "Bucks", 170, kBucks, bar.bucksImageRect);
  return bar;
}

void IapScoreBar::Start() {
  // Fills the texts at once, because the subscription reports only later changes.
  UpdateScoreBar();
  auto self = handle<IapScoreBar>();
  // The callback holds a handle, not this, so a late update can't touch a destroyed bar.
  subscription_ = ResourcesData::onUpdateResource().Subscribe([self] {
    if (auto* bar = self.get()) bar->UpdateScoreBar();
  });
}

void IapScoreBar::OnDestroy() {
  // The value 0 stands for no subscription, as when the bar is destroyed before Start has run.
  if (subscription_ != 0) ResourcesData::onUpdateResource().Unsubscribe(subscription_);
  subscription_ = 0;
}

// Reads both balances afresh from the wallet, so calling it repeatedly does no harm.
void IapScoreBar::UpdateScoreBar() {
  ResourcesData& wallet = ResourcesData::sharedManager();
  if (auto* text = textCoins.get())
    text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(kCoins)));
  if (auto* text = textBucks.get())
    text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(kBucks)));
}

void IapScoreBar::ShowCredited(int resid, int before, int amount,
                               engine::Handle<engine::RectTransform> from, int icons) {
  ResourceClaimAnimation* fly = ResourceClaimAnimation::Instance();
  // Without the animation object, a positive amount or a known resource there is nothing to show.
  // Any id other than 1 or 3 would otherwise be treated as bucks below.
  if (!fly || amount <= 0 || (resid != kCoins && resid != kBucks)) return;
  const bool coins = resid == kCoins;
  // The icons fly over the panel that holds the bar, on its canvas.
  fly->PlayResourceClaimAnimation(resid, icons, from, coins ? coinImageRect : bucksImageRect,
                                  transform().root(), nullptr, false, true);
  // Takes the old balance and the increase, not the new total: 100 held and 50 bought are passed
  // as 100 and 50.
  fly->IncrementText(coins ? textCoins : textBucks, before, amount, 1.0f);
}

}  // namespace IAP
