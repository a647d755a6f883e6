/*
 * Runs the three-box reward from the first tap to the payout. Build lays out the screen, and Start
 * picks the creature on offer, wires the buttons and fills the labels. A tap goes through
 * OnBoxTapped, which opens the first box at once and later ones after a rewarded video; both paths
 * end in CollectReward, which asks Draw for the prize, credits it and updates the box. opened_ and
 * adPending_ keep a box from being paid twice, and collectedCount sets how much the next one pays.
 */
#include "src/shop/threebox/ThreeBoxReward.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/board/PanelClaimProduct.h"
#include "src/shop/rewards/CreaturePreview.h"
#include "src/shop/threebox/RewardItem.h"

namespace {

const engine::Color kBackdrop = engine::Color::FromRGBA8(8, 28, 56, 250);
const engine::Color kGold = engine::Color::FromRGBA8(250, 210, 60);
// The window of the best prize, above the boxes.
constexpr engine::Vector2 kPreviewAt{0, 450};
constexpr engine::Vector2 kPreviewSize{320, 240};

// Falls back to a general wording both when the product has no row and when its row has no name.
std::string ProductName(int productId) {
  const auto info = DBProductInfo::FindProductInfo(productId);
  return info ? info->product_name.value_or("a new creature") : "a new creature";
}

}  // namespace

// Depends on its arguments alone. With r = 4 the first box pays 4 x 1 x 5 = 20 coins and the
// second 40; the third pays 60 only when creature is 0, otherwise the creature takes the place of
// the coins.
ThreeBoxReward::Reward ThreeBoxReward::Draw(int collectedCount, int r, int creature) {
  Reward reward;
  if (collectedCount >= 2 && creature != 0) {
    reward.productId = creature;
    return reward;
  }
  reward.coins = r * (collectedCount + 1) * 5;
  return reward;
}

int ThreeBoxReward::GetRewardedProductId() {
  const auto& notOwned = ProductData::GetAllNotBuyProduct();
  if (notOwned.empty()) return 0;
  auto& random = engine::Process::Current().random();
  // The upper bound of Range is exclusive, so size() itself is never drawn; the empty list has to
  // be turned away first. A null entry counts as no creature.
  const auto& pick = notOwned[random.Range(0, static_cast<int>(notOwned.size()))];
  return pick ? pick->productid : 0;
}

// Creates the objects and stores their handles in the component; the coin amount, the prize and
// the button actions are left to Start.
engine::GameObject& ThreeBoxReward::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill(kTemplateName, parent);
  ShellUi::AddImage(root,
                    engine::Color{0, 0, 0, 0});  // catches the taps meant for the screens below
  auto& panel = root.AddComponent<ThreeBoxReward>();
  engine::Transform* inside = &root.transform();
  panel.bestPrizeWindow = CreaturePreview::Backdrop(inside, kPreviewAt, kPreviewSize, kBackdrop)
                              .handle<engine::GameObject>();
  ShellUi::Label("Title", inside, {0, 830}, {700, 110}, "PICK A BOX", 72)
      .setColor(engine::Color::white());
  engine::GameObject& coin = ShellUi::Rect("imgCoin", inside, {-140, 740}, {64, 64});
  ShellUi::AddImage(coin, kGold, "Images/ResourceBar/coins");
  panel.txtCoinAmount =
      ShellUi::Label("txtCoinAmount", inside, {40, 740}, {300, 70}, "", 44).handle<engine::Text>();
  panel.bestPrize =
      ShellUi::Label("bestPrize", inside, {0, 650}, {960, 70}, "", 42).handle<engine::Text>();
  // The boxes stand at x = -330, 0 and 330; being 280 wide, they leave 50 units between them.
  for (int k = 0; k < kBoxes; ++k)
    panel.rewardItemList[k] =
        RewardItem::Build(inside, k, {-330.0f + 330.0f * k, 40}).handle<RewardItem>();
  panel.tapToOpen =
      ShellUi::Label("tapToOpen", inside, {0, -200}, {900, 80}, "Tap a box to open it for free", 44)
          .handle<engine::Text>();
  if (auto* t = panel.txtCoinAmount.get()) t->setColor(engine::Color::white());
  if (auto* t = panel.bestPrize.get()) t->setColor(engine::Color::white());
  if (auto* t = panel.tapToOpen.get()) t->setColor(engine::Color::white());
  engine::Button& noThanks =
      ShellUi::CaptionButton("btnNoThanks", inside, {0, -420}, {420, 120}, "No thanks");
  // Hidden until the free box has been opened; OnBoxTapped shows it.
  noThanks.gameObject().SetActive(false);
  panel.btnNoThanks = noThanks.handle<engine::Button>();
  panel.btnCross = ShellUi::CaptionButton("btnCross", inside, {420, 760}, {110, 110}, "X")
                       .handle<engine::Button>();
  return root;
}

void ThreeBoxReward::Start() {
  const auto self = handle<ThreeBoxReward>();
  // Picked before the label and the preview below, which both show this id, and kept for the third
  // box so that the player gets the creature that was advertised.
  rewardedProductId = GetRewardedProductId();
  for (int k = 0; k < kBoxes; ++k) {
    if (auto* b = Box(k))
      b->onClick.AddListener([self, k] {
        if (auto* p = self.get()) p->OnBoxTapped(k);
      });
    if (auto* item = rewardItemList[k].get()) item->PlayIntro(k);
  }
  // Both buttons close the panel in the same way.
  for (auto* button : {btnNoThanks.get(), btnCross.get()})
    if (button)
      button->onClick.AddListener([self] {
        if (auto* p = self.get()) p->CrossCallBack();
      });
  // The id is kept so that OnDestroy can take the listener off an event that outlives this panel.
  coinListener_ = ResourcesData::onUpdateResource().Subscribe([self] {
    if (auto* p = self.get()) p->UpdateCoins();
  });
  UpdateCoins();
  if (auto* prize = bestPrize.get()) {
    // With no creature left the line is hidden, so the general name put into it is not seen.
    prize->gameObject().SetActive(rewardedProductId != 0);
    prize->setText("Best prize: " + ProductName(rewardedProductId));
  }
  if (auto* window = bestPrizeWindow.get(); window && rewardedProductId != 0)
    CreaturePreview::Show(*window, rewardedProductId);
}

void ThreeBoxReward::OnDestroy() {
  // The id starts at -1, so a panel destroyed before Start ran has nothing to unsubscribe.
  if (coinListener_ > 0) ResourcesData::onUpdateResource().Unsubscribe(coinListener_);
}

void ThreeBoxReward::UpdateCoins() {
  if (auto* t = txtCoinAmount.get())
    t->setText(std::to_string(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

void ThreeBoxReward::OnBoxTapped(int index) {
  // adPending_ blocks all the boxes, not just the tapped one, so that a second tap cannot ask for
  // another video while one is pending.
  if (index < 0 || index >= kBoxes || opened_[index] || adPending_) return;
  if (clickCount == 0) {
    clickCount = 1;
    CollectReward(index);
    // The free opening is spent, so the boxes still closed change from "FREE" to "AD".
    for (int k = 0; k < kBoxes; ++k)
      if (auto* item = rewardItemList[k].get(); item && !opened_[k]) item->ShowBadge(false);
    if (auto* hint = tapToOpen.get()) hint->gameObject().SetActive(false);
    if (auto* b = btnNoThanks.get()) b->gameObject().SetActive(true);
    return;
  }
  // Set before the call: if the answer came at once, setting it afterwards would leave the boxes
  // blocked.
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<ThreeBoxReward>(), index](bool rewarded) {
        auto* p = self.get();
        // When the panel was closed during the video, no box is opened and nothing is paid.
        if (!p) return;
        // Cleared before the result is looked at, so after an unfinished video the player can tap
        // again.
        p->adPending_ = false;
        if (!rewarded || p->opened_[index]) return;
        ++p->clickCount;
        p->CollectReward(index);
      },
      kAdPlacement);
}

void ThreeBoxReward::CollectReward(int index) {
  // Marked before anything is paid, so a further tap on this box is refused whatever the outcome
  // below.
  opened_[index] = true;
  const int r = engine::Process::Current().random().Range(3, 6);
  // Draw needs the number of boxes opened before this one, so collectedCount goes up only
  // afterwards.
  const Reward reward = Draw(collectedCount, r, rewardedProductId);
  ++collectedCount;
  RewardItem* item = rewardItemList[index].get();
  if (reward.productId != 0) {
    const auto info = DBProductInfo::FindProductInfo(reward.productId);
    if (info && ProductData::BuyProductFinal(info, true)) {
      rewardedProductId = 0;  // given: a later box pays coins
      if (item) item->ShowOpened("Creature!");
      // Claim only hides the pop-up.
      PanelClaimProduct::Build(&transform(), reward.productId, kPreviewAt, kPreviewSize);
      return;
    }
    spdlog::warn("[threebox] the creature {} could not be granted", reward.productId);
    if (item) item->ShowOpened("-");
    return;
  }
  // Credited before the check on item: the payment must not depend on the box still being there to
  // show it. The flying icons below are capped at kMaxIconIndex, however many coins were paid.
  ResourcesData::sharedManager().AddResource(kCoins, reward.coins, true);
  if (!item) return;
  item->ShowOpened("+" + std::to_string(reward.coins));
  item->Burst();
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  // The icons only show the coins already added.
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && txtCoinAmount)
    fly->PlayResourceClaimAnimation(
        kCoins, std::min(reward.coins, ResourceClaimAnimation::kMaxIconIndex),
        engine::RectTransform::Of(item->gameObject()).handle<engine::RectTransform>(),
        engine::RectTransform::Of(txtCoinAmount->gameObject()).handle<engine::RectTransform>(),
        &transform(), nullptr, false, false);
}

engine::Button* ThreeBoxReward::Box(int index) const {
  if (index < 0 || index >= kBoxes) return nullptr;
  auto* item = rewardItemList[index].get();
  return item ? item->imageBox.get() : nullptr;
}

void ThreeBoxReward::CrossCallBack() {
  engine::GameObject::Destroy(gameObject());
}
