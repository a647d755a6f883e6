/*
 * Builds the victory panel, works out the coins for the finished mission and pays them. Start
 * fills the texts and connects the buttons; from then on state_ decides which tap still counts.
 * Next goes straight from Choosing to Paid, while the multiplier passes through AdRunning and
 * waits for the ad's callback. Both ways meet in AddReward and then in the timed Next routine,
 * which ends in GoTOStartPanel. Build has to run first, because Start and the callbacks reach the
 * widgets through the handles it fills.
 */
#include "src/modes/shooting/sniper/screens/PanelLevelComplete.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelManager.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/screens/MissionHandOver.h"
#include "src/modes/shooting/sniper/screens/MissionReward.h"
#include "src/modes/shooting/sniper/screens/PanelObjective.h"
#include "src/modes/shooting/sniper/screens/SniperUi.h"
#include "src/modes/shooting/sniper/screens/UIManager.h"
#include "src/modes/shooting/sniper/screens/VictoryPanelRules.h"
#include "src/shell/format/ShellUi.h"

namespace Longsight {

engine::GameObject& PanelLevelComplete::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelLevelComplete", parent);
  ShellUi::AddImage(root, SniperUi::kPanelColor);
  auto& panel = root.AddComponent<PanelLevelComplete>();
  engine::Transform* r = &root.transform();
  panel.txtLevelComplete =
      SniperUi::Label("txtLevelComplete", r, {0, 600}, {900, 300}, "", 100).handle<engine::Text>();
  panel.txtLevelComplete->setColor(SniperUi::kGold);
  engine::GameObject& coin = ShellUi::Rect("resIcon", r, {-150, 200}, {120, 120});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.resIcon = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  panel.txtMissionReward =
      SniperUi::Label("txtMissionReward", r, {80, 200}, {300, 120}, "", 90).handle<engine::Text>();
  panel.btnRewardMultiplier =
      SniperUi::Button("btnRewardMultiplier", r, {0, -200}, {520, 170}, "x2 Reward")
          .handle<engine::Button>();
  panel.btnNext =
      SniperUi::Button("btnNext", r, {0, -420}, {400, 140}, "Next").handle<engine::Button>();
  panel.btnAllMyAnimal =
      SniperUi::Button("btnAllMyAnimal", r, {0, -700}, {520, 130}, "My Collection")
          .handle<engine::Button>();
  return root;
}

// A missing hub is tolerated: manager stays empty and the resource bar is left as it was, but the
// panel still shows and can pay.
void PanelLevelComplete::Start() {
  MasterManager* hub = MasterManager::Instance();
  if (hub) manager = hub->handle<MasterManager>();
  if (auto* b = btnNext.get()) b->onClick.AddListener([this] { NextCallBack(); });
  if (auto* b = btnRewardMultiplier.get())
    b->onClick.AddListener([this] { RewardMultiplierCallBack(); });
  if (auto* b = btnAllMyAnimal.get()) b->onClick.AddListener([this] { AllMyAnimalCallBack(); });
  if (hub && hub->resourceBarCanvas) hub->resourceBarCanvas->SetActive(true);
  const Level level = LevelManager::CurrentLevelInfo();
  // levelNo counts from 0 and the player sees it from 1, so levelNo 4 reads "Mission", then 5 on
  // the next line.
  SniperUi::SetText(txtLevelComplete, "Mission \n" + std::to_string(level.levelNo + 1));
  Tovrik::ModeServices& services = SniperContext::Current().services();
  // Worked out once and kept in the field, so the label, the single payment and the doubled one
  // share the same base.
  rewardAmount =
      VictoryPanelRules::RewardAmount(level.rewardAmount, services.VipCoinBonus().sniper);
  SniperUi::SetText(txtMissionReward, "+" + std::to_string(rewardAmount));
  // The level number is handed over by value now, so a level-up during the wait does not change
  // the level the review is asked for.
  StartCoroutine(WaitToLoadRateGameAndIDFAAccess(level.levelNo));
  services.SelectCrossPromoMiniAd();
  // The first argument is 1 here, where the failed-mission panel sends 0.
  GameManager::sendGameEndData(1, false);
}

engine::Routine PanelLevelComplete::WaitToLoadRateGameAndIDFAAccess(int gameLevel) {
  co_await engine::WaitForSeconds(VictoryPanelRules::kRateAndTrackingSeconds);
  // The tracking prompt at a level shows nothing on this platform; the store review asks at 2.
  SniperContext::Current().services().RateGameIfEligible(gameLevel);
}

// The state changes before the ad is requested, so a second tap, or a tap on Next, returns at its
// own check.
void PanelLevelComplete::RewardMultiplierCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::AdRunning;
  SniperUi::PlaySFX("btnTap");
  // Every way out closes while the ad runs: the reward and the level-up happen once.
  SniperUi::Show(btnRewardMultiplier, false);
  SniperUi::Show(btnNext, false);
  // The mission's Play button stored the game mode under this key; with the suffix it forms the
  // ad's source name.
  const std::string source =
      engine::PlayerPrefs::GetString(PanelObjective::Key_GameMode, "") + kDoubleRewardSuffix;
  // The callback holds a handle and not the bare pointer, because the ad may report after the
  // panel has gone; the handle then gives null and nothing is touched.
  SniperContext::Current().services().ShowRewarded(
      [self = handle<PanelLevelComplete>()](bool completed) {
        if (auto* p = self.get()) p->AdviewCompleteCallBack(completed);
      },
      source);
}

// Accepts a result only while an ad is awaited, so a repeated report cannot pay again. An
// unfinished ad does not reopen the choice: it pays the single reward and leaves. With a reward of
// 50, a completed ad shows "+100" and pays 100; otherwise "+50" stays and 50 is paid.
void PanelLevelComplete::AdviewCompleteCallBack(bool complete) {
  if (state_ != State::AdRunning) return;
  state_ = State::Paid;
  SniperUi::Show(btnNext, false);
  if (complete) SniperUi::SetText(txtMissionReward, "+" + std::to_string(rewardAmount * 2));
  AddReward(complete ? 2 : 1);
  StartCoroutine(Next(complete ? VictoryPanelRules::kLevelCompleteLeaveSeconds
                               : VictoryPanelRules::kLevelCompleteNoAdLeaveSeconds));
}

// Marks the reward as taken before anything else, which shuts out a second tap and the multiplier.
// The interstitial gets no callback, so the payment and the leaving timer do not wait for it.
void PanelLevelComplete::NextCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::Paid;
  SniperUi::PlaySFX("btnTap");
  SniperUi::Show(btnNext, false);
  SniperUi::Show(btnRewardMultiplier, false);
  if (AppDelegate::CheckTagManagerStringInterestitialTagStatus())
    SniperContext::Current().services().ShowInterstitialIfReady(kInterstitialSource, nullptr);
  AddReward(1);
  StartCoroutine(Next(VictoryPanelRules::kLevelCompleteLeaveSeconds));
}

// Has no state check, since opening the list neither takes nor blocks the choice of reward.
void PanelLevelComplete::AllMyAnimalCallBack() {
  if (UIManager* ui = UIManager::Instance()) ui->OpenPanel(PrefabName::AllMyAnimal);
}

void PanelLevelComplete::AddReward(int multiplier) {
  const int coins = rewardAmount * multiplier;
  // Any result but Paid skips the flying coins. The callers start the leaving routine regardless,
  // so the panel closes in that case too.
  if (MissionReward::Pay(SniperContext::Current().services(), coins) !=
      MissionReward::Payment::Paid)
    return;
  SniperUi::FlyCoins(resIcon, rewardAmount, true);
}

// The caller picks the delay, which keeps the panel on screen for a while after the payment before
// it is destroyed.
engine::Routine PanelLevelComplete::Next(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  GoTOStartPanel();
}

void PanelLevelComplete::GoTOStartPanel() {
  MissionHandOver::GoTOStartPanel(MissionHandOver::From::LevelComplete);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Longsight
