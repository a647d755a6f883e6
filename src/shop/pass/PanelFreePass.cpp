/*
 * Shows the free pass as a ladder of rows and carries out the claims made on them. Build creates
 * the objects and fills the handles, Start connects the close button and the coin updates, and
 * Update polls the season once a second. OnClaim is the entry for both columns: a free reward is
 * paid straight away, a VIP one after a video, and both go through FreePassModel::Claim. The bar
 * and flying coins only show a payment already made, and Refresh redraws from the saved stars and
 * claims.
 */
#include "src/shop/pass/PanelFreePass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/board/PGBoard.h"
#include "src/shop/jigsaw/JigsawModel.h"
#include "src/shop/pass/FreePassModel.h"
#include "src/shop/pass/PassItem.h"
#include "src/shop/pass/PassItemsSO.h"
#include "src/shop/rewards/RewardTweens.h"

namespace {

using TideBrawl::UI::FreePass::Scripts::PassItemInfo;
using TideBrawl::UI::FreePass::Scripts::PassItemsSO;
using TideBrawl::UI::FreePass::Scripts::RewardType;
using TideBrawl::UI::FreePass::Scripts::RewardTypeName;

// Looks the reward up again from the index, so the video callback need not hold a reference into
// the ladder. An index out of range gives the coin kind, for which ShowClaimBar shows nothing.
RewardType LadderKind(int index, bool vip) {
  const auto& ladder = PassItemsSO::Ladder();
  if (index < 0 || index >= static_cast<int>(ladder.size())) return RewardType::RewardCoin;
  return vip ? ladder[index].vipKind : ladder[index].freeKind;
}

// The height of row 0; row i lies i times PassItem::kRowHeight below it.
constexpr float kTopRow = 560;

}  // namespace

int PanelFreePass::StarCount() {
  return std::max(0, engine::PlayerPrefs::GetInt(kStarCountKey, 0));
}

// A negative value is stored as 0, and StarCount applies the same floor when reading, so a bad
// saved number never shows as negative progress.
void PanelFreePass::SetStarCount(int value) {
  engine::PlayerPrefs::SetInt(kStarCountKey, std::max(0, value));
}

void PanelFreePass::AddStars(int n) {
  // Zero and negative amounts are ignored, so this can only raise the count; taking stars away
  // needs SetStarCount.
  if (n > 0) SetStarCount(StarCount() + n);
}

engine::GameObject& PanelFreePass::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelFreePass", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 245));
  auto& panel = root.AddComponent<PanelFreePass>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {0, 830}, {900, 100}, "FREE PASS", 64)
      .setColor(engine::Color::white());
  panel.txtTimer =
      ShellUi::Label("txtTimer", inside, {0, 740}, {900, 70}, "", 40).handle<engine::Text>();
  engine::GameObject& bar = ShellUi::Rect("Progress", inside, {0, 660}, {800, 50});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(30, 30, 30));
  engine::Image& fill = ShellUi::AddImage(ShellUi::Fill("Fill", &bar.transform()),
                                          engine::Color::FromRGBA8(250, 200, 40));
  // The fill amount set in Refresh crops the picture only when the image is of the Filled type.
  fill.setType(engine::Image::Type::Filled);
  panel.progressFill = fill.handle<engine::Image>();
  panel.txtProgress = ShellUi::Label("txtProgress", &bar.transform(), {0, 0}, {800, 50}, "", 36)
                          .handle<engine::Text>();
  panel.txtProgress->setColor(engine::Color::white());
  if (auto* t = panel.txtTimer.get()) t->setColor(engine::Color::white());
  ShellUi::Label("FreeHeader", inside, {-120, 610}, {300, 50}, "FREE", 34)
      .setColor(engine::Color::white());
  ShellUi::Label("VipHeader", inside, {270, 610}, {360, 50}, "VIP (video)", 34)
      .setColor(engine::Color::white());
  const auto& ladder = PassItemsSO::Ladder();
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    const float y = kTopRow - PassItem::kRowHeight * static_cast<float>(i);
    // Rows are added in ladder order, so rows[i] belongs to ladder[i]; ShowCoinFly relies on this
    // to find the button a claim came from.
    panel.rows.push_back(
        PassItem::Build(inside, y, static_cast<int>(i), ladder[i], panel).handle<PassItem>());
  }
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {440, 830}, {110, 110}, "X")
                       .handle<engine::Button>();
  engine::GameObject& coin = ShellUi::Rect("imgCoin", inside, {-440, 830}, {70, 70});
  // The icon is decoration and the target of the coin flight, so it takes no taps.
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.coinTarget = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  engine::Text& coins = ShellUi::Label("txtCoins", inside, {-300, 830}, {200, 70}, "", 40);
  coins.setColor(engine::Color::white());
  panel.txtCoins = coins.handle<engine::Text>();
  // The claim bar of a spin or a key reward, waiting off the right edge.
  engine::GameObject& claimBar = ShellUi::Rect("ClaimBar", inside, {kBarAway, -820}, {620, 120});
  // The bar slides across the screen over the panel, so it must not catch taps meant for what lies
  // beneath.
  ShellUi::AddImage(claimBar, engine::Color::FromRGBA8(250, 200, 40)).setRaycastTarget(false);
  panel.claimIcon =
      ShellUi::AddImage(ShellUi::Rect("imgIcon", &claimBar.transform(), {-240, 0}, {90, 90}),
                        engine::Color::white())
          .handle<engine::Image>();
  panel.claimValue = ShellUi::Label("txtValue", &claimBar.transform(), {60, 0}, {480, 100}, "", 44)
                         .handle<engine::Text>();
  panel.claimBar = engine::RectTransform::Of(claimBar).handle<engine::RectTransform>();
  return root;
}

void PanelFreePass::Start() {
  // The listeners keep a handle instead of this, so one that fires after the panel is destroyed
  // does nothing.
  const auto self = handle<PanelFreePass>();
  if (auto* b = btnClose.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
  // This event belongs to ResourcesData and outlives the panel, so the returned id is kept for
  // OnDestroy to unsubscribe with.
  coinListener_ = ResourcesData::onUpdateResource().Subscribe([self] {
    if (auto* p = self.get()) p->UpdateCoins();
  });
  Refresh();
}

void PanelFreePass::OnDestroy() {
  // An id of 0 means Start never subscribed, as when the panel is destroyed before its first
  // frame.
  if (coinListener_ != 0) ResourcesData::onUpdateResource().Unsubscribe(coinListener_);
  coinListener_ = 0;
}

void PanelFreePass::OnEnable() {
  HubServices::Current().LogEvent("SeasonPass_Open");
  // A season that ended while the pass was closed is wiped now, and the pass closes.
  if (FreePassModel::EnsureSeason()) {
    Close();
    return;
  }
  Refresh();
}

void PanelFreePass::Update() {
  // Unscaled time keeps the countdown going while the game's time scale is 0.
  tick_ -= engine::Process::Current().clock().unscaledDeltaTime();
  if (tick_ > 0) return;
  // The timer only sets how often the label is redrawn. The time shown is worked out anew from the
  // clock, so late frames add no error to it.
  tick_ = 1.0f;
  // Comes before the label is written: ending a season removes its start, and SeasonSecondsLeft
  // would then show a full 15 days.
  if (FreePassModel::EnsureSeason()) {
    Close();  // the season ran out while the pass was open
    return;
  }
  if (auto* t = txtTimer.get())
    t->setText(FreePassModel::FormatCountdown(FreePassModel::SeasonSecondsLeft()));
}

void PanelFreePass::UpdateCoins() {
  if (auto* t = txtCoins.get())
    t->setText(StorePanel::GetStringFromValue(
        ResourcesData::sharedManager().AmountOfResources(FreePassModel::kCoins)));
}

// Only for show: Claim has already credited the coins, so each early return skips the animation
// and loses nothing. Rewards other than coins are left to ShowClaimBar.
void PanelFreePass::ShowCoinFly(int index, bool vip) {
  const auto& ladder = PassItemsSO::Ladder();
  if (index < 0 || index >= static_cast<int>(ladder.size())) return;
  const PassItemInfo& step = ladder[index];
  if ((vip ? step.vipKind : step.freeKind) != RewardType::RewardCoin) return;
  auto* fly = ResourceClaimAnimation::Instance();
  // A missing row or button gives a null start point, which the test below treats as "no flight".
  auto* row = index < static_cast<int>(rows.size()) ? rows[index].get() : nullptr;
  auto* from = row ? (vip ? row->vipClaimButton : row->freeClaimButton).get() : nullptr;
  if (!fly || !from || !coinTarget) return;
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  fly->PlayResourceClaimAnimation(
      FreePassModel::kCoins,
      std::min(vip ? step.vipAmount : step.freeAmount, ResourceClaimAnimation::kMaxIconIndex),
      engine::RectTransform::Of(from->gameObject()).handle<engine::RectTransform>(), coinTarget,
      &transform(), nullptr, false, false);
}

// Checks the claim before doing anything, so no video is played for a step that is not reached or
// already claimed. Claim repeats the checks when it pays, because the season can end or the step
// be claimed while the video runs.
void PanelFreePass::OnClaim(int index, bool vip) {
  const auto& ladder = PassItemsSO::Ladder();
  if (index < 0 || index >= static_cast<int>(ladder.size())) return;
  const PassItemInfo& step = ladder[index];
  if (!FreePassModel::Reached(index, StarCount()) || FreePassModel::IsClaimed(step.id, vip)) return;
  // Taken as a string of its own because the VIP callback logs it later, possibly after the panel
  // has closed.
  const std::string kindName = RewardTypeName(vip ? step.vipKind : step.freeKind);
  if (!vip) {
    if (FreePassModel::Claim(index, false)) {
      HubServices::Current().LogEvent("SeasonPass_Claim_" + kindName);
      ShowClaimBar(step.freeKind);
      ShowCoinFly(index, false);
    }
    // Redraws even when the claim failed, since the attempt may have ended the season and changed
    // the stars.
    Refresh();
    return;
  }
  // One video at a time: further VIP taps are dropped until the callback clears the flag. Free
  // claims return above and are not held up by it.
  if (adPending_) return;
  // Set before the video is requested, because a callback that answers at once clears it; set
  // afterwards, the flag would stay on and block later VIP claims.
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PanelFreePass>(), index, kindName](bool rewarded) {
        // The reward is the player's even when the panel has closed meanwhile.
        const bool paid = rewarded && FreePassModel::Claim(index, true);
        if (paid) HubServices::Current().LogEvent("SeasonPass_ClaimVIP_" + kindName);
        if (auto* p = self.get()) {
          p->adPending_ = false;
          p->Refresh();
          if (paid) {
            p->ShowClaimBar(LadderKind(index, true));
            p->ShowCoinFly(index, true);
          }
        }
      },
      kAdPlacement);
}

// Call it after the claim has been paid: the key texts read the current totals, so they then
// include the new keys.
void PanelFreePass::ShowClaimBar(RewardType kind) {
  std::string text, sprite;
  switch (kind) {
    case RewardType::RewardSpinWheel:
      text = "Free spin: 1";
      sprite = "Images/ResourceBar/stars";
      break;
    case RewardType::RewardPGBoardKey:
      text = "Board keys: " + std::to_string(PGBoard::getUnlockedKeysAmount());
      sprite = "Images/ResourceBar/keys";
      break;
    case RewardType::RewardJigsawPieces:
      text = "Jigsaw keys: " + std::to_string(JigsawModel::KeyCount());
      sprite = "Images/ResourceBar/keys";
      break;
    default:
      return;  // coins and creatures show elsewhere
  }
  auto* bar = claimBar.get();
  if (!bar) return;
  if (auto* t = claimValue.get()) t->setText(text);
  if (auto* icon = claimIcon.get()) icon->setSprite(sprite);
  // Stops a slide still running from an earlier claim, which would otherwise fight the new one
  // over the position. It finds the slide because the sequence below names the bar as its target.
  engine::DOKill(*bar);
  // Puts the bar back off the edge, so each slide starts from the same place even when the last
  // was cut short in the middle.
  bar->setAnchoredPosition({kBarAway, bar->anchoredPosition().y});
  const float y = bar->anchoredPosition().y;
  // In over 0.5 s, held for 1 s, out over 1 s: 2.5 s in all, with y unchanged.
  auto slide = engine::DOTween::Sequence();
  slide.Append(RewardTweens::MoveAnchored(*bar, {0, y}, 0.5f))
      .AppendInterval(1.0f)
      .Append(RewardTweens::MoveAnchored(*bar, {kBarAway, y}, 1.0f))
      .SetTarget(*bar);
}

// Everything shown is read afresh, so it can be called at any time and as often as needed. With 30
// of 40 stars the bar fills to 0.75; stars beyond the total stop at 1, and an empty ladder gives 0
// without dividing.
void PanelFreePass::Refresh() {
  const int stars = StarCount();
  const int total = FreePassModel::TotalStars();
  if (auto* t = txtProgress.get()) t->setText(std::to_string(stars) + "/" + std::to_string(total));
  if (auto* f = progressFill.get())
    f->setFillAmount(total > 0 ? std::min(1.0f, static_cast<float>(stars) / total) : 0);
  for (const auto& row : rows)
    if (auto* item = row.get()) item->Refresh(stars);
  UpdateCoins();
  if (auto* t = txtTimer.get())
    t->setText(FreePassModel::FormatCountdown(FreePassModel::SeasonSecondsLeft()));
}

void PanelFreePass::Close() {
  // Destroying the object leads to OnDestroy, which drops the coin subscription. A video still
  // playing keeps only a handle, so its reward can be paid without the panel.
  engine::GameObject::Destroy(gameObject());
}
