/*
 * Shows the victory reward and pays it once, by whichever way the player picks. state_ is the
 * guard: Choosing goes to AdRunning for a claim by ad, or to InterstitialRunning for Next, and
 * both end in Paid, where AddReward pays and Next opens what follows. Each entry point checks the
 * state first, so double taps and late callbacks are ignored. The meter runs its own ad and
 * reports through callbacks, and meterAd_ tells its result apart from that of the fixed claim.
 */
#include "src/modes/shooting/sniper/screens/VictoryPanel.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/TagManager.h"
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
#include "src/shop/reward/SpinMeterLevelComplete.h"
#include "src/shop/spin/PanelSpinWheel.h"
#include "src/shop/threebox/ThreeBoxReward.h"

namespace Longsight {

namespace {

constexpr int kLargeClaimPanel = 2;  // "GameOverPanelSniper2" with the large claim button

// Accepts null and gives an empty handle, so the result of a handle's get() can be passed straight
// in.
engine::Handle<engine::RectTransform> RectOf(engine::Component* c) {
  return c ? engine::RectTransform::Of(c->gameObject()).handle<engine::RectTransform>()
           : engine::Handle<engine::RectTransform>{};
}

}  // namespace

// Only lays out the widgets and stores their handles; the amounts, listeners and choice of claim
// system come later in Start.
engine::GameObject& VictoryPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("VictoryPanel", parent);
  auto& panel = root.AddComponent<VictoryPanel>();
  engine::Transform* r = &root.transform();
  ShellUi::AddImage(root, SniperUi::kPanelColor);
  panel.imgRewardBg = ShellUi::AddImage(ShellUi::Rect("imgRewardBg", r, {0, 280}, {760, 420}),
                                        engine::Color::FromRGBA8(255, 255, 255, 40))
                          .handle<engine::Image>();
  panel.imgRay = ShellUi::AddImage(ShellUi::Rect("imgRay", r, {0, 640}, {900, 260}),
                                   engine::Color::FromRGBA8(255, 230, 120, 60))
                     .handle<engine::Image>();
  panel.imgRay->setRaycastTarget(false);
  engine::GameObject& logo = ShellUi::Rect("imgVictoryLogo", r, {0, 640}, {900, 200});
  panel.imgVictoryLogo = ShellUi::AddImage(logo, engine::Color{0, 0, 0, 0}).handle<engine::Image>();
  SniperUi::Label("txtVictory", &logo.transform(), {0, 0}, {900, 200}, "Victory", 130)
      .setColor(SniperUi::kGold);
  panel.txtYourRewards =
      SniperUi::Label("txtYourRewards", r, {0, 440}, {800, 80}, "", 52).handle<engine::Text>();
  panel.txtReward =
      SniperUi::Label("txtReward", r, {-220, 330}, {360, 70}, "", 44).handle<engine::Text>();
  engine::GameObject& coin = ShellUi::Rect("imgCoin", r, {-120, 240}, {100, 100});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.txtresourceValue =
      SniperUi::Label("txtresourceValue", r, {60, 240}, {260, 110}, "", 80).handle<engine::Text>();
  panel.btnCross =
      SniperUi::Button("btnCross", r, {440, 860}, {140, 140}, "X").handle<engine::Button>();

  // The old claim: a fixed x2 or x3 for one ad.
  engine::GameObject& old = ShellUi::Fill("oldSystem", r);
  // Both claim systems are always built, and Start then shows one and hides the other.
  panel.oldSystem = old.handle<engine::GameObject>();
  engine::GameObject& badge = ShellUi::Rect("imgMultiplier", &old.transform(), {0, 60}, {220, 120});
  panel.imgMultiplier =
      ShellUi::AddImage(badge, engine::Color::FromRGBA8(230, 90, 20)).handle<engine::Image>();
  panel.txtMultiplier =
      SniperUi::Label("txtMultiplier", &badge.transform(), {0, 0}, {200, 110}, "", 80)
          .handle<engine::Text>();
  panel.txtresourceValueMultiplied =
      SniperUi::Label("txtresourceValueMultiplied", &old.transform(), {0, -80}, {500, 110}, "", 80)
          .handle<engine::Text>();
  panel.txtresourceValueMultiplied->setColor(SniperUi::kGold);
  engine::Button& claim =
      SniperUi::Button("btnClaimAd", &old.transform(), {0, -300}, {520, 170}, "");
  panel.btnClaimAd = claim.handle<engine::Button>();
  // The caption is kept apart from the button because Localize fills it in later.
  panel.txtBtnClaim = SniperUi::CaptionOf(claim);

  // The meter: a rewarded ad at the needle's band.
  engine::GameObject& meterGroup = ShellUi::Fill("adSpinMeter", r);
  panel.adSpinMeter = meterGroup.handle<engine::GameObject>();
  engine::GameObject& meter = SpinMeterLevelComplete::Build(&meterGroup.transform());
  engine::RectTransform::Of(meter).setAnchoredPosition({0, -140});
  panel._spinMeterLevelComplete =
      meter.GetComponent<SpinMeterLevelComplete>()->handle<SpinMeterLevelComplete>();

  panel.btnClaimAdLarge = SniperUi::Button("btnClaimAdLarge", r, {0, -640}, {700, 170}, "Claim x")
                              .handle<engine::Button>();
  engine::Button& next = SniperUi::Button("btnNext", r, {0, -840}, {360, 120}, "");
  panel.btnNext = next.handle<engine::Button>();
  panel.txtBtnNext = SniperUi::CaptionOf(next);
  // Stays hidden until NextBtnRoutine shows it, so the claim buttons are seen first.
  next.gameObject().SetActive(false);
  return root;
}

void VictoryPanel::Start() {
  // Runs before Initiate, which reads the stored count of openings to choose the multiplier.
  MissionReward::CountVictoryOpening();  // the stars of this opening, kept with its count
  // Has to come before the meter is set up, because it works out the _rewardAmount that
  // SetRewardValue passes on.
  Initiate();
  if (auto* meter = _spinMeterLevelComplete.get()) {
    const bool meterOn = TagManager::IsSpinMeterEnabled();
    SniperUi::Show(adSpinMeter, meterOn);
    SniperUi::Show(oldSystem, !meterOn);
    meter->SetRewardValue(_rewardAmount);
    // The meter's callbacks hold a handle instead of `this`, so a call after the panel is
    // destroyed does nothing.
    const auto self = handle<VictoryPanel>();
    meter->onCompleteRewAd.push_back([self](bool ok, int m) {
      if (auto* p = self.get()) p->OnCompleteRewAd(ok, m);
    });
    meter->onNextCallBack.push_back([self] {
      if (auto* p = self.get()) p->OnNextCallBack();
    });
    // The meter starts its ad by itself, so this is where the panel learns of it and leaves
    // Choosing. From here only OnCompleteRewAd can finish the claim.
    meter->onWatchAdStarted.push_back([self] {
      auto* p = self.get();
      if (!p || p->state_ != State::Choosing) return;
      // The meter's ad is the player's choice: the other buttons go while it runs.
      p->state_ = State::AdRunning;
      p->meterAd_ = true;
      p->HideChoiceButtons();
    });
  }
  // The panels are tested against the level number plus one: level 4 is checked as mission 5.
  OpenChildPanels(LevelManager::CurrentLevelInfo().levelNo + 1);
}

// Prepares the reward and the listeners. Call it once, since a second call would add every
// listener and start every routine again.
void VictoryPanel::Initiate() {
  StartCoroutine(NextBtnRoutine());
  if (MasterManager* hub = MasterManager::Instance()) _manager = hub->handle<MasterManager>();
  const Level level = LevelManager::CurrentLevelInfo();
  _victoryPanelCount = engine::PlayerPrefs::GetInt(strVictoryPanelCount, 0);
  if (auto* b = btnNext.get()) b->onClick.AddListener([this] { BtnNextCallback(); });
  // The cross is another Next: it still pays the plain reward and does not discard it.
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { BtnNextCallback(); });
  if (auto* b = btnClaimAd.get()) b->onClick.AddListener([this] { BtnAdClickCallback(); });
  if (auto* bg = imgRewardBg.get()) bg->setEnabled(false);
  // Only this panel variant keeps the large button; in the others it is hidden and gets no
  // listener.
  if (TagManager::GetVictoryPanel() == kLargeClaimPanel) {
    if (auto* b = btnClaimAdLarge.get()) b->onClick.AddListener([this] { BtnAdClickCallback(); });
  } else {
    SniperUi::Show(btnClaimAdLarge, false);
  }
  // Comes before the texts below, which need _multiplier: a reward of 100 with a multiplier of 3
  // shows 100 and 300.
  CheckMultiplier();
  // The VIP bonus is worked into the base amount, so a multiplier won later applies to the bonus
  // as well.
  _rewardAmount = VictoryPanelRules::RewardAmount(
      level.rewardAmount, SniperContext::Current().services().VipCoinBonus().sniper);
  SniperUi::SetText(txtresourceValue, std::to_string(_rewardAmount));
  SniperUi::SetText(txtresourceValueMultiplied, std::to_string(_rewardAmount * _multiplier));
  StartCoroutine(WaitToLoadRateGameAndIDFAAccess(level.levelNo));
  GameManager::sendGameEndData(1, false);
  AnimateBtnClaim();
  Localize();
}

// The multiplier depends on how often the panel has opened. It is written on the badge and the
// large button, and it stays the offer unless the meter replaces it.
void VictoryPanel::CheckMultiplier() {
  _multiplier = VictoryPanelRules::CheckMultiplier(_victoryPanelCount);
  SniperUi::SetText(txtMultiplier, "x" + std::to_string(_multiplier));
  if (auto* b = btnClaimAdLarge.get())
    if (auto caption = SniperUi::CaptionOf(*b))
      caption->setText(SniperUi::L("Claim Now!") + " x" + std::to_string(_multiplier));
}

void VictoryPanel::Localize() {
  SniperUi::SetText(txtReward, SniperUi::L("Rewards"));
  SniperUi::SetText(txtBtnNext, SniperUi::L("Next"));
  SniperUi::SetText(txtBtnClaim, SniperUi::L("Claim Now!"));
  SniperUi::SetText(txtYourRewards, SniperUi::L("Your rewards"));
}

// Pulses the claim button without end: 0.7 seconds down to 80 percent and 0.5 seconds back, a
// cycle of 1.2 seconds.
void VictoryPanel::AnimateBtnClaim() {
  auto* claim = btnClaimAd.get();
  if (!claim) return;
  engine::Transform& t = claim->transform();
  auto sequence = engine::DOTween::Sequence();
  sequence.Append(engine::DOScale(t, {0.8f, 0.8f, 1}, 0.7f));
  sequence.Append(engine::DOScale(t, {1, 1, 1}, 0.5f));
  sequence.SetLoops(-1);
}

// The two tests are independent, so one mission can open both. They are built as children of this
// panel and go away with it.
void VictoryPanel::OpenChildPanels(int missionNumber) {
  if (VictoryPanelRules::OpensSpinWheel(PanelSpinWheel::IsSpinAvailable(), missionNumber))
    PanelSpinWheel::Build(&transform());
  if (VictoryPanelRules::OpensChestReward(TagManager::GetChestLevelsValue(), missionNumber))
    ThreeBoxReward::Build(&transform());
}

engine::Routine VictoryPanel::NextBtnRoutine() {
  // The wait may end after a choice was made, so the state is tested again afterwards.
  co_await engine::WaitForSeconds(VictoryPanelRules::kNextButtonSeconds);
  // Only while the player has not chosen yet: a chosen way keeps Next away.
  if (state_ == State::Choosing) SniperUi::Show(btnNext, true);
}

engine::Routine VictoryPanel::WaitToLoadRateGameAndIDFAAccess(int gameLevel) {
  // The level number was passed in when the routine started, so the request concerns the level
  // just won even if the current one changes during the wait.
  co_await engine::WaitForSeconds(VictoryPanelRules::kRateAndTrackingSeconds);
  // The tracking prompt at a level shows nothing on this platform; the store review asks at 2.
  SniperContext::Current().services().RateGameIfEligible(gameLevel);
}

// Removes every way to choose, including the meter's own buttons. Callers change state_ first,
// which also keeps NextBtnRoutine from bringing Next back.
void VictoryPanel::HideChoiceButtons() {
  SniperUi::Show(btnCross, false);
  SniperUi::Show(btnNext, false);
  SniperUi::Show(btnClaimAd, false);
  SniperUi::Show(btnClaimAdLarge, false);
  if (auto* meter = _spinMeterLevelComplete.get()) meter->DeActiveButtons();
}

void VictoryPanel::BtnAdClickCallback() {
  RewardMultiplierCallBack();
}

// The fixed claim for one ad, started by either claim button. The state changes before the ad is
// requested, because the completion method accepts a result only in AdRunning.
void VictoryPanel::RewardMultiplierCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::AdRunning;
  SniperUi::PlaySFX("btnTap");
  HideChoiceButtons();
  // The ad's source is the stored game mode plus this panel's suffix, or the suffix alone when no
  // mode is stored.
  const std::string source =
      engine::PlayerPrefs::GetString(PanelObjective::Key_GameMode, "") + kDoubleRewardSuffix;
  SniperContext::Current().services().ShowRewarded(
      [self = handle<VictoryPanel>()](bool completed) {
        // The result is dropped if the panel is gone, or if the meter's ad is the one in progress.
        if (auto* p = self.get(); p && !p->meterAd_) p->AdviewCompleteCallBack(completed);
      },
      source);
}

// Accepts a result only for an ad the meter announced through onWatchAdStarted. On success the
// needle's multiplier replaces the fixed one; a fixed x2 becomes x4 if the needle stopped at 4.
void VictoryPanel::OnCompleteRewAd(bool success, int rewardMultiplier) {
  if (state_ != State::AdRunning || !meterAd_) return;
  meterAd_ = false;
  if (success) _multiplier = rewardMultiplier;
  AdviewCompleteCallBack(success);
}

// Common end of both kinds of ad. Moving to Paid before paying means a repeated callback cannot
// pay again.
void VictoryPanel::AdviewCompleteCallBack(bool complete) {
  if (state_ != State::AdRunning) return;
  state_ = State::Paid;
  SniperUi::Show(btnNext, false);
  // An unfinished ad also reaches the payment; PaidMultiplier decides the factor from `complete`.
  AddReward(VictoryPanelRules::PaidMultiplier(complete, _multiplier));
  StartCoroutine(Next(VictoryPanelRules::HandOverSeconds(complete)));
}

void VictoryPanel::BtnNextCallback() {
  NextCallBack();
}

void VictoryPanel::OnNextCallBack() {
  NextCallBack();
}

// Shared by Next, the cross and the meter's own next button. An interstitial may run first, and
// the reward is paid when it closes.
void VictoryPanel::NextCallBack() {
  if (state_ != State::Choosing) return;
  state_ = State::InterstitialRunning;
  SniperUi::PlaySFX("btnTap");
  HideChoiceButtons();
  // Stays false when the tag check refuses interstitials or none is ready.
  bool shown = false;
  if (AppDelegate::CheckTagManagerStringInterestitialTagStatus())
    shown = SniperContext::Current().services().ShowInterstitialIfReady(
        kInterstitialSource, [self = handle<VictoryPanel>()](bool result) {
          if (auto* p = self.get()) p->InterstitialAdClosedCallBack(result);
        });
  // With no ad there will be no closing callback, so it is called directly; otherwise the player
  // would be left on a panel without buttons.
  if (!shown) InterstitialAdClosedCallBack(false);
}

// The ad's result is ignored on purpose: shown, failed or skipped, the plain reward is paid. The
// state test lets only the first call through.
void VictoryPanel::InterstitialAdClosedCallBack(bool) {
  if (state_ != State::InterstitialRunning) return;
  state_ = State::Paid;
  AddReward(1);
  StartCoroutine(Next(VictoryPanelRules::kHandOverSeconds));
}

// Pays the base amount times the multiplier, so 100 at x3 gives 300.
void VictoryPanel::AddReward(int multiplier) {
  const int coins = _rewardAmount * multiplier;
  SniperUi::SetText(txtresourceValue, std::to_string(coins));
  Tovrik::ModeServices& services = SniperContext::Current().services();
  // Unless the payment went through, no coins fly and paidCoins_ stays as it was, although the
  // text already shows the amount.
  if (MissionReward::Pay(services, coins) != MissionReward::Payment::Paid) return;
  paidCoins_ += coins;
  // The coin counter's bar shows while the coins fly to it.
  if (MasterManager* hub = MasterManager::Instance(); hub && hub->resourceBarCanvas)
    hub->resourceBarCanvas->SetActive(true);
  // Starts after payment, because FlyCoins reads the wallet for the bar. The number of icons
  // follows the base reward, not the multiplied sum.
  SniperUi::FlyCoins(RectOf(txtresourceValue.get()), _rewardAmount, false);
}

// Leaves the panel after a delay that gives the coins time on screen.
engine::Routine VictoryPanel::Next(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // The starter-pack offer takes over when the scene has it; otherwise its Next's way on.
  MasterManager* hub = MasterManager::Instance();
  if (hub && hub->prefabsList.HasPrefab(PrefabName::VictoryIAP)) {
    // The offer is opened under the UI root, not under this panel, so it survives the destruction
    // below.
    if (UIManager* ui = UIManager::Instance()) ui->OpenPanel(PrefabName::VictoryIAP);
  } else {
    MissionHandOver::GoTOStartPanel(MissionHandOver::From::Victory);
  }
  // Comes last, because the routine belongs to the object it destroys and the way on must be
  // started by then.
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Longsight
