/*
 * Turns the player's choice on the multiplier meter into a single payout. The meter's Next and its
 * ad answer both end in GiveRewardAndClose, which credits the coins and stars and runs the close
 * handlers in one PlayerStep, then starts the coin flight, whose end loads the next scene.
 * InitRewardAmount gives the panel and the meter the same base amount, so the product on the meter
 * matches what a finished ad pays. Two flags guard the path: granted_ admits one payout, and
 * listening_ mutes the meter's callbacks while the panel is disabled.
 */
#include "src/shop/reward/LevelCompleteGlobal.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/HomeScene.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/minigames/MiniGameItem.h"
#include "src/shell/ports/HubServices.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/reward/RewardAds.h"
#include "src/shop/reward/SpinMeterLevelComplete.h"

namespace {
// The handlers live in a process-wide singleton and not in a panel, so a mode can register before
// a panel exists, and its entry stays after the panel is gone until it is taken off.
struct LevelCompleteEvents {
  std::vector<std::function<void()>> onClose;
};
constexpr int kCoins = 1;
}  // namespace

std::vector<std::function<void()>>& LevelCompleteGlobal::onCloseLevelComplete() {
  return core::ProcessSingleton<LevelCompleteEvents>::Get().onClose;
}

engine::GameObject& LevelCompleteGlobal::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("LevelCompletePanel", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(10, 30, 60, 230));
  ShellUi::Label("txtTitle", &root.transform(), {0, 700}, {900, 140}, "Victory", 110)
      .setColor(engine::Color::FromRGBA8(255, 211, 0));
  engine::GameObject& coin = ShellUi::Rect("imgCoin", &root.transform(), {-200, 450}, {110, 110});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins);
  engine::Text& reward =
      ShellUi::Label("txtReward", &root.transform(), {60, 450}, {400, 110}, "20", 80);
  reward.setColor(engine::Color::white());
  engine::Text& coins =
      ShellUi::Label("txtCoins", &root.transform(), {300, 860}, {360, 90}, "0", 54);
  coins.setColor(engine::Color::white());
  engine::GameObject& meter = SpinMeterLevelComplete::Build(&root.transform());
  engine::RectTransform::Of(meter).setAnchoredPosition({0, -200});

  auto& panel = root.AddComponent<LevelCompleteGlobal>();
  // If OnEnable ran inside AddComponent, HookUpMeter found no meter and left listenersAdded_
  // false; that is what lets the later call do the wiring.
  panel.spinMeterLevelComplete =
      meter.GetComponent<SpinMeterLevelComplete>()->handle<SpinMeterLevelComplete>();
  panel.rewardAmountText = reward.handle<engine::Text>();
  panel.resCountText = coins.handle<engine::Text>();
  panel.coinFlyFromTr = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  panel.coinFlyToTr = engine::RectTransform::Of(coins.gameObject()).handle<engine::RectTransform>();
  // Built during play, the panel woke before its parts were set: hook them up now.
  if (panel.listening_) panel.HookUpMeter();
  return root;
}

// May come before or after the meter is hooked up, because HookUpMeter passes rewardAmount on
// again. With 20 here and the needle on x3, the meter shows 60 while the panel's own label shows
// 20.
void LevelCompleteGlobal::InitRewardAmount(int value) {
  rewardAmount = value;
  if (auto* meter = spinMeterLevelComplete.get()) meter->SetRewardValue(value);
  ShowAmounts();
}

void LevelCompleteGlobal::OnEnable() {
  // The animation is made ahead of the payout, which looks it up through Instance().
  if (!ResourceClaimAnimation::Instance())
    PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kResourceClaimAnimation,
                                                 &transform());
  listening_ = true;
  HookUpMeter();
}

void LevelCompleteGlobal::HookUpMeter() {
  if (auto* meter = spinMeterLevelComplete.get(); meter && !listenersAdded_) {
    // Added once; they answer only while the panel is enabled.
    const auto self = handle<LevelCompleteGlobal>();
    // The callbacks hold a handle and not this, since the meter's list may outlive the panel.
    // Without listenersAdded_, a second OnEnable would add the pair again.
    meter->onCompleteRewAd.push_back([self](bool ok, int m) {
      if (auto* p = self.get(); p && p->listening_) p->OnCompleteRewAd(ok, m);
    });
    meter->onNextCallBack.push_back([self] {
      if (auto* p = self.get(); p && p->listening_) p->OnNextCallBack();
    });
    meter->SetRewardValue(rewardAmount);
    listenersAdded_ = true;
  }
  ShowAmounts();
}

void LevelCompleteGlobal::OnDisable() {
  listening_ = false;
}

void LevelCompleteGlobal::ShowAmounts() {
  if (auto* t = rewardAmountText.get()) t->setText(std::to_string(rewardAmount));
  if (auto* t = resCountText.get())
    t->setText(
        StorePanel::GetStringFromValue(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

void LevelCompleteGlobal::OnNextCallBack() {
  if (granted_) return;
  // The result is ignored: with no interstitial ready the reward is paid all the same. The check
  // of granted_ comes first, so a repeated call shows no further ad.
  RewardAds::Current().ShowInterstitialIfReady(MiniGameItem::runningMiniGame() + "Victory",
                                               nullptr);
  // The grant does not wait for the interstitial to close.
  GiveRewardAndClose(rewardAmount);
}

// With a reward of 20, a finished ad at x3 pays 60 and a failed one pays 20. A multiplier of 0 or
// 1 also pays the plain 20, so a meter that has not yet read a band cannot wipe out the reward.
void LevelCompleteGlobal::OnCompleteRewAd(bool success, int multiplier) {
  if (granted_) return;
  // An ad that did not complete multiplies nothing; the level's own reward is still paid, so the
  // player is not left on a panel without buttons.
  GiveRewardAndClose(success && multiplier > 1 ? rewardAmount * multiplier : rewardAmount);
}

void LevelCompleteGlobal::GiveRewardAndClose(int amount) {
  if (granted_) return;
  // Set before the step runs, so a close handler that leads back here cannot pay twice.
  granted_ = true;
  // From here on rewardAmount is the final amount, so ShowAmounts displays the multiplied reward.
  rewardAmount = amount;
  if (auto* meter = spinMeterLevelComplete.get()) meter->DeActiveButtons();
  // The credit and the stars: kept together before anything is shown.
  // The credit, the stars and what the modes keep on the close (their level counters): kept
  // together before anything is shown, so a stop anywhere keeps all of it or nothing.
  const bool kept = db::PlayerStep::Run("the level's reward was not saved in", [amount] {
    // A refused credit leaves the step before the stars are added or a handler has run.
    if (!ResourcesData::sharedManager().AddResource(kCoins, amount, true)) return false;
    if (const auto& addStars = HubServices::Current().addFreePassStars)
      addStars(kStarsPerLevel);
    else
      engine::PlayerPrefs::SetInt(kStarCountKey,
                                  engine::PlayerPrefs::GetInt(kStarCountKey, 0) + kStarsPerLevel);
    // Iterates over a copy, because a handler may call LevelCompleteListener::Remove, which erases
    // from the live list.
    const auto handlers = onCloseLevelComplete();
    for (const auto& fn : handlers) fn();
    return true;
  });
  if (!kept) return;
  spdlog::info("[reward] level complete: {} coins, {} stars", amount, kStarsPerLevel);
  // The counter shows the balance the wallet holds now; the icons fly into it.
  ShowAmounts();
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  auto* fly = ResourceClaimAnimation::Instance();
  // Without an animation there is no end callback to wait for, so the scene changes at once.
  if (!fly) {
    ShowAmounts();
    LoadHome();
    return;
  }
  fly->PlayResourceClaimAnimation(
      kCoins, amount, coinFlyFromTr, coinFlyToTr, &transform(),
      [self = handle<LevelCompleteGlobal>()] {
        // The reward is already kept by now; if the panel went away during the flight, there is
        // nothing left to refresh and no scene is loaded from here.
        if (auto* p = self.get()) {
          p->ShowAmounts();
          p->LoadHome();
        }
      },
      false, false);
}

// nextScene is read at this late point, so a close handler can still set it during the grant.
void LevelCompleteGlobal::LoadHome() {
  engine::Process::Current().scenes().LoadScene(nextScene.empty() ? std::string(HomeScene::kName)
                                                                  : nextScene);
}
