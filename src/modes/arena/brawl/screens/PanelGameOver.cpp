/*
 * Shows the result of a round, pays its coins and lets the player make one choice before going
 * home. AssignMyValues must run before Start: it sets the layout flag and the coin amount that
 * Start uses for the first payment. From then on state_ steers everything: it leaves Choosing
 * through an ad, a skip or the unlock panel, and each handler checks it, so late or repeated
 * answers fall through. A rewarded ad leads to SecondPayment, a skip to Closing, and both end in
 * CrossCallBack, which closes once.
 */
#include "src/modes/arena/brawl/screens/PanelGameOver.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BrawlResult.h"
#include "src/modes/arena/brawl/screens/BrawlRewardRules.h"
#include "src/modes/arena/brawl/screens/GamePanel.h"
#include "src/modes/arena/brawl/screens/MapProgression.h"
#include "src/modes/arena/brawl/screens/ProductRewardProgress.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/iap/PanelGameOverIAPPromotion.h"
#include "src/shop/reward/SpinMeterLevelComplete.h"

namespace Tidebrawl {

namespace {

constexpr int kCoins = 1;
// The second payment flies this many icons whatever its amount; the first flies one per coin.
constexpr int kSecondPaymentIcons = 7;
// An upper limit: a ranking of three gives three rows.
constexpr int kRankingRows = 5;

std::string L(const std::string& key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

engine::Button& Button(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, const std::string& caption) {
  return ShellUi::CaptionButton(name, parent, at, size, caption);
}

// Gives an empty handle when the button has no "Text" child or that child has no text component,
// so users of the result test it before writing.
engine::Handle<engine::Text> CaptionOf(engine::Button& button) {
  engine::Transform* label = button.transform().Find("Text");
  auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->handle<engine::Text>() : engine::Handle<engine::Text>{};
}

void Show(const engine::Handle<engine::Button>& button, bool show) {
  if (auto* b = button.get()) b->gameObject().SetActive(show);
}

}  // namespace

PanelGameOver* PanelGameOver::ShareManager() {
  return core::SceneInstance<PanelGameOver>::Get();
}

// Creates both layouts, A and B, side by side and stores handles to their parts. Which one is used
// is not known yet, so the groups are switched off at the end and Start turns on the right one.
engine::GameObject& PanelGameOver::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelGameOver", parent);
  auto& panel = root.AddComponent<PanelGameOver>();
  panel.background =
      ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 24, 52, 235)).handle<engine::Image>();
  // Only layout A uses this background; Start enables it there, while layout B shows PanelB
  // instead.
  panel.background->setEnabled(false);
  engine::Transform* r = &root.transform();

  panel.txtTitle =
      ShellUi::Label("txtTitle", r, {0, 620}, {1000, 150}, "", 100).handle<engine::Text>();
  // Starts as a child of the panel and is moved onto the first ranking row or the bonus box once
  // the result is known.
  panel.imgCrown = ShellUi::AddImage(ShellUi::Rect("imgCrown", r, {0, 0}, {80, 64}),
                                     engine::Color::white(), engine::SpriteIcons::kCrown)
                       .gameObject()
                       .handle<engine::GameObject>();

  engine::GameObject& scoreBar = ShellUi::Rect("ScoreBar", r, {330, 860}, {320, 100});
  ShellUi::AddImage(scoreBar, engine::Color::FromRGBA8(0, 0, 0, 140)).setRaycastTarget(false);
  ShellUi::AddImage(ShellUi::Rect("Coin", &scoreBar.transform(), {-110, 0}, {70, 70}),
                    engine::Color::white(), engine::SpriteIcons::kCoins);
  panel.txtCoinsValue =
      ShellUi::Label("txtCoinsValue", &scoreBar.transform(), {40, 0}, {220, 90}, "0", 54)
          .handle<engine::Text>();
  panel.txtCoinsValue->setColor(engine::Color::white());

  engine::GameObject& coin = ShellUi::Rect("imgCoin", r, {-330, -20}, {90, 90});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.imgCoin = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  panel.txtTotalReward =
      ShellUi::Label("txtTotalReward", r, {0, -20}, {520, 90}, "", 50).handle<engine::Text>();
  panel.txtTotalReward->setColor(engine::Color::white());
  panel.txtRewardValue =
      ShellUi::Label("txtRewardValue", r, {340, -20}, {240, 90}, "", 50).handle<engine::Text>();
  panel.txtRewardValue->setColor(engine::Color::FromRGBA8(255, 211, 0));

  panel.mapProgressionPanel = MapProgression::Build(r).handle<engine::GameObject>();

  engine::GameObject& meter = SpinMeterLevelComplete::Build(r);
  engine::RectTransform::Of(meter).setAnchoredPosition({0, -470});
  panel.spinMeter = meter.GetComponent<SpinMeterLevelComplete>()->handle<SpinMeterLevelComplete>();

  engine::GameObject& a = ShellUi::Fill("A", r);
  panel.groupA = a.handle<engine::GameObject>();
  engine::Button& x2 = Button("X2Button", &a.transform(), {0, -560}, {460, 150}, "x2 Reward");
  panel.btnRewardMultiplier = x2.handle<engine::Button>();
  engine::Button& skip =
      Button("NoThanksButton", &a.transform(), {0, -740}, {360, 110}, "No thanks");
  panel.btnCrossCallBack = skip.handle<engine::Button>();
  panel.txtNoThanksA = CaptionOf(skip);
  engine::Button& unlock =
      Button("UnlockRewardButton", &a.transform(), {-400, -860}, {220, 100}, "Rewards");
  panel.btnUnlockReward = unlock.handle<engine::Button>();

  engine::GameObject& panelB = ShellUi::Fill("PanelB", r);
  ShellUi::AddImage(panelB, engine::Color::FromRGBA8(20, 10, 60, 235)).setRaycastTarget(false);
  panelB.transform().SetAsLastSibling();
  panel.PanelB = panelB.handle<engine::GameObject>();
  engine::GameObject& b = ShellUi::Fill("B", r);
  panel.groupB = b.handle<engine::GameObject>();
  engine::Button& x2b = Button("X2Button", &b.transform(), {-250, -850}, {420, 140}, "x2 Reward");
  panel.btnRewardMultiplierB = x2b.handle<engine::Button>();
  panel.txtRewardedValueB =
      ShellUi::Label("txtRewardedValueB", &b.transform(), {-250, -740}, {400, 70}, "", 46)
          .handle<engine::Text>();
  panel.txtRewardedValueB->setColor(engine::Color::white());
  engine::Button& nextB =
      Button("NextButton", &b.transform(), {250, -850}, {360, 140}, "No thanks");
  panel.btnNextB = nextB.handle<engine::Button>();
  engine::Button& unlockB =
      Button("UnlockRewardButton", &b.transform(), {-410, -390}, {220, 100}, "Rewards");
  panel.btnUnlockRewardB = unlockB.handle<engine::Button>();
  panel.txtNoThanksB = CaptionOf(nextB);
  engine::GameObject& scoreBarB = ShellUi::Rect("ScoreBarB", r, {-330, 860}, {320, 100});
  ShellUi::AddImage(scoreBarB, engine::Color::FromRGBA8(0, 0, 0, 140)).setRaycastTarget(false);
  panel.txtPlayerCoinB =
      ShellUi::Label("txtPlayerCoinB", &scoreBarB.transform(), {0, 0}, {300, 90}, "0", 54)
          .handle<engine::Text>();
  panel.txtPlayerCoinB->setColor(engine::Color::white());
  panel.ScoreBarB = scoreBarB.handle<engine::GameObject>();
  // The B background sits behind everything else of the panel.
  panelB.transform().SetSiblingIndex(0);
  panelB.SetActive(false);
  b.SetActive(false);
  scoreBarB.SetActive(false);
  a.SetActive(false);
  // The game-over screen's chest offer, in the free column left of the leaderboard.
  auto& chestOffer = IAP::PanelGameOverIAPPromotion::Build(r);
  engine::RectTransform::Of(chestOffer.gameObject()).setAnchoredPosition({-400, 210});
  chestOffer.transform().setLocalScale({0.75f, 0.75f, 1});
  return root;
}

void PanelGameOver::Awake() {
  // The first panel keeps the scene's slot; a second one does not replace it.
  if (!core::SceneInstance<PanelGameOver>::Get()) core::SceneInstance<PanelGameOver>::Set(*this);
}

void PanelGameOver::OnDestroy() {
  core::SceneInstance<PanelGameOver>::Clear(*this);
}

// Takes the round's result and prepares everything Start relies on. Panel type 2 is a defeat and
// the others are victories; type 1 shows the bonus box instead of the ranking, and type 0 also
// counts towards the level quest and can advance the map.
void PanelGameOver::AssignMyValues(const BrawlResult& result) {
  const int type = result.panelType;
  // Cleared first so that a repeated call does not list the creatures twice.
  rankingList.clear();
  for (const auto& e : result.ranking)
    rankingList.push_back({e.isPlayer ? L("You") : e.name, e.score, e.isPlayer});
  GamePanel* hud = this->hud.get();
  if (hud) hud->UpdateBrawlSharkKillQuest();
  TagGameOver = TagManager::IsendPanelUItypeEnabled();
  gameStatus = type;
  mapIndex = result.mapIndex;
  auto* title = txtTitle.get();
  if (type == 2) {
    SoundManager::PlayShared(&SoundManager::DefeatSFX);
    if (title) {
      title->setText(L("Killed in Action"));
      title->setFontSize(50);
      title->setColor(engine::Color::red());
    }
  } else {
    if (type == 0 && hud) hud->UpdateBrawlLevelCompleteQuest();
    SoundManager::PlayShared(&SoundManager::VictorySFX);
    if (title) {
      title->setText(L("Victory"));
      title->setColor(engine::Color::FromRGBA8(255, 235, 4));
    }
    if (type == 1 && txtTotalReward)
      engine::RectTransform::Of(txtTotalReward->gameObject()).setAnchoredPosition({-30, -160});
    const int unlocked = engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0);
    // Only a type 0 win on the newest open map qualifies: with 3 maps unlocked that is index 2.
    // Turning the strip on is also what makes it count the game.
    if (type == 0 && mapIndex + 1 == unlocked && mapProgressionPanel)
      mapProgressionPanel->SetActive(true);
  }
  if (type == 1)
    ShowBonusResult();
  else
    LoadLeaderBoard();
  // Has to follow the layout step above, which gives the crown its new parent; it is then drawn
  // over that parent's other children.
  if (imgCrown) imgCrown->transform().SetAsLastSibling();

  Tovrik::ModeServices& services = ArenaContext::Current().services();
  // The round's base amount, with the VIP bonus worked in. The first payment is this amount and
  // the second a multiple of it.
  coin = BrawlRewardRules::RoundReward(result.score, services.VipCoinBonus().brawl);
  if (auto* t = txtRewardValue.get())
    t->setText(std::to_string(BrawlRewardRules::OfferValue(coin, mapIndex)));
  if (auto* t = txtRewardedValueB.get())
    t->setText("+" + std::to_string(BrawlRewardRules::OfferValueB(coin, mapIndex)));
  // The rating panel stays above the result.
  ArenaContext::Current().brawlServices().KeepRatingPanelOnTop();
}

void PanelGameOver::LoadLeaderBoard() {
  const int rows = std::min(kRankingRows, static_cast<int>(rankingList.size()));
  for (int r = 0; r < rows; ++r) {
    engine::GameObject& row = GameOverLeaderboardEntry::Build(&transform(), r);
    auto* entry = row.GetComponent<GameOverLeaderboardEntry>();
    entry->AssignMyValues(r, rankingList[r]);
    // Remembered so that the second payment can rewrite the player's coin text. It stays empty
    // when the player is not among the rows built.
    if (rankingList[r].isPlayer) txtPlayerCoinAmount = entry->txtCoin;
    if (r == 0 && imgCrown) {
      imgCrown->transform().SetParent(&row.transform(), false);
      engine::RectTransform::Of(*imgCrown).setAnchoredPosition({-40, 65});
    }
  }
}

// Takes the place of the ranking. No row is built, so the second payment finds no player row to
// update.
void PanelGameOver::ShowBonusResult() {
  engine::GameObject& bonus = ShellUi::Rect("BonusResult", &transform(), {0, 250}, {600, 200});
  ShellUi::AddImage(bonus, engine::Color::FromRGBA8(255, 255, 255, 40)).setRaycastTarget(false);
  ShellUi::Label("txtRewardValue", &bonus.transform(), {0, 0}, {400, 120}, "0", 80)
      .setColor(engine::Color::white());
  bonusTemplateHolder = bonus.handle<engine::GameObject>();
  if (imgCrown) {
    imgCrown->transform().SetParent(&bonus.transform(), false);
    engine::RectTransform::Of(*imgCrown).setAnchoredPosition({-40, 65});
  }
}

// Connects the buttons, shows the layout chosen in AssignMyValues, makes the first payment and
// hands the meter its callbacks. The first payment needs no choice from the player.
void PanelGameOver::Start() {
  // The round kept the screen on; the result screen gives the sleep setting back.
  ArenaContext::Current().services().RestoreScreenSleep();
  // The x2 buttons of both layouts share one callback, and so do the two skip buttons; the state
  // check lets only the first press through.
  if (auto* b = btnRewardMultiplier.get())
    b->onClick.AddListener([this] { RewardMultiplierCallBack(); });
  if (auto* b = btnRewardMultiplierB.get())
    b->onClick.AddListener([this] { RewardMultiplierCallBack(); });
  if (auto* b = btnCrossCallBack.get()) b->onClick.AddListener([this] { NoThanksBtnCallback(); });
  if (auto* b = btnNextB.get()) b->onClick.AddListener([this] { NoThanksBtnCallback(); });
  for (auto* b : {btnUnlockReward.get(), btnUnlockRewardB.get()})
    if (b) b->onClick.AddListener([this] { LoadBuyProductByPlayPanel(); });
  ShowCoins();  // the wallet; each credit below is shown as soon as it is made
  if (groupA) groupA->SetActive(!TagGameOver);
  if (auto* bg = background.get()) bg->setEnabled(!TagGameOver);
  for (auto* g : {groupB.get(), ScoreBarB.get(), PanelB.get()})
    if (g) g->SetActive(TagGameOver);
  // One coin counter: layout B has its own, so layout A's goes.
  if (auto* t = txtCoinsValue.get(); t && t->transform().parent())
    t->transform().parent()->gameObject().SetActive(!TagGameOver);
  // A/B bucket B: the creature-unlock reward panel opens from either layout.
  const bool unlock = AppDelegate::GetDomainType() == DomainType::B;
  Show(btnUnlockReward, !TagGameOver && unlock);
  Show(btnUnlockRewardB, TagGameOver && unlock);
  if (auto* t = txtTotalReward.get()) t->setText(L("Total Reward") + " + " + std::to_string(coin));
  for (auto* t : {txtNoThanksA.get(), txtNoThanksB.get()})
    if (t) t->setText(L("No thanks"));

  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  // The one payment that asks for the board afterwards.
  Pay(coin, imgCoin, coin, true);
  StartCoroutine(NoThanksButtonAssign());

  if (auto* meter = spinMeter.get()) {
    // With the meter on, its own buttons take over from layout A's x2 and skip buttons.
    if (TagManager::IsSpinMeterEnabled()) {
      Show(btnCrossCallBack, false);
      Show(btnRewardMultiplier, false);
      meter->gameObject().SetActive(true);
      meter->SetRewardValue(coin);
    } else {
      meter->gameObject().SetActive(false);
    }
    // The callbacks are kept by the meter and may be called when the panel is gone, so they hold a
    // handle and look the panel up each time.
    const auto self = handle<PanelGameOver>();
    meter->onCompleteRewAd.push_back([self](bool ok, int m) {
      if (auto* p = self.get()) p->OnCompleteRewAd(ok, m);
    });
    meter->onNextCallBack.push_back([self] {
      if (auto* p = self.get()) p->OnNextCallBack();
    });
    meter->onWatchAdStarted.push_back([self] {
      auto* p = self.get();
      if (!p || p->state_ != State::Choosing) return;
      // The meter's ad is the player's choice: the x2 and skip buttons go while it runs.
      p->state_ = State::AdRunning;
      // Marks whose ad is running. Both kinds of ad use AdRunning, and this flag makes each answer
      // reach its own handler only.
      p->meterAd_ = true;
      p->HideChoiceButtons();
    });
  }
}

// The counter of the layout in use, so the coins fly to a place the player can see.
engine::Handle<engine::Text> PanelGameOver::CoinCounter() const {
  return TagGameOver ? txtPlayerCoinB : txtCoinsValue;
}

void PanelGameOver::ShowCoins() {
  const int now = ArenaContext::Current().services().Coins();
  // Both counters are written, so neither depends on which layout is showing.
  for (auto* t : {txtCoinsValue.get(), txtPlayerCoinB.get()})
    if (t) t->setText(StorePanel::GetStringFromValue(now));
}

engine::Transform* PanelGameOver::CanvasTransform() {
  if (engine::Transform* canvas = ArenaContext::Current().brawlServices().GameCanvas())
    return canvas;
  return transform().parent();
}

// Credits the wallet, then shows it: the counter is updated at once and the icons fly from the
// given place to it. A failed credit ends here, with no animation, no board and no change to the
// paid total.
void PanelGameOver::Pay(int amount, engine::Handle<engine::RectTransform> from, int icons,
                        bool thenBoard) {
  // The credit first, kept in the player database; the coins that fly only show it.
  if (!ArenaContext::Current().services().AddCoins(amount)) {
    spdlog::error("[brawl] result: {} coins not paid, the wallet was not saved", amount);
    return;  // the run stops on the storage fault; nothing shows these coins as paid
  }
  paidCoins_ += amount;
  spdlog::info("[brawl] result: {} coins paid ({} by this result)", amount, paidCoins_);
  ShowCoins();  // the counter follows the wallet; the flying coins only show the credit
  const auto self = handle<PanelGameOver>();
  // Runs when the icons arrive, or directly when there is nothing to animate. It holds a handle
  // because the panel may close while they are still in the air.
  const auto landed = [self, thenBoard] {
    auto* p = self.get();
    if (!p) return;
    p->ShowCoins();
    if (thenBoard) p->LoadPgBoard();
  };
  auto* fly = ResourceClaimAnimation::Instance();
  const engine::Handle<engine::Text> counter = CoinCounter();
  // Without an animation or a counter the follow-up still runs, so the board does not depend on
  // the icons.
  if (!fly || !counter) {
    landed();
    return;
  }
  engine::Handle<engine::RectTransform> to =
      engine::RectTransform::Of(counter->gameObject()).handle<engine::RectTransform>();
  fly->PlayResourceClaimAnimation(kCoins, icons, from, to, CanvasTransform(), landed, true, false);
}

void PanelGameOver::LoadPgBoard() {
  // More than two keys are needed: 3 opens the board, while 2 or no stored value, which counts as
  // 2, does not.
  if (engine::PlayerPrefs::GetInt(kUnlockedKeysKey, 2) > 2)
    ArenaContext::Current().services().LoadPgBoard(CanvasTransform());
}

engine::Routine PanelGameOver::NoThanksButtonAssign() {
  // As the result screen has it: the button of the other layout is held back for 3 s.
  const auto button = TagGameOver ? btnCrossCallBack : btnNextB;
  Show(button, false);
  co_await engine::WaitForSeconds(kSkipDelaySeconds);
  // A choice made during the wait has hidden the buttons, and this check keeps the held one from
  // coming back.
  if (state_ == State::Choosing) Show(button, true);
}

// Covers both layouts and the meter, so no second choice is on offer once one is made.
void PanelGameOver::HideChoiceButtons() {
  Show(btnCrossCallBack, false);
  Show(btnRewardMultiplier, false);
  Show(btnRewardMultiplierB, false);
  Show(btnNextB, false);
  Show(btnUnlockReward, false);
  Show(btnUnlockRewardB, false);
  if (auto* meter = spinMeter.get()) meter->DeActiveButtons();
}

void PanelGameOver::RewardMultiplierCallBack() {
  if (state_ != State::Choosing) return;
  // Set before the ad is requested, because the answer is accepted only in AdRunning and may come
  // during the call itself.
  state_ = State::AdRunning;
  HideChoiceButtons();
  ArenaContext::Current().services().ShowRewarded(
      [self = handle<PanelGameOver>()](bool completed) {
        if (auto* p = self.get()) p->GiverRewardDoubleAndClosePanel(completed);
      },
      kDoubleRewardPlacement);
}

void PanelGameOver::GiverRewardDoubleAndClosePanel(bool rewardEnabled) {
  // An answer that belongs to the meter's ad is left to OnCompleteRewAd.
  if (state_ != State::AdRunning || meterAd_) return;
  StartCoroutine(SecondPayment(BrawlRewardRules::SecondPaymentMultiplier(rewardEnabled, 2)));
}

void PanelGameOver::OnCompleteRewAd(bool success, int rewardMultiplier) {
  // The answer to the meter's ad, which made the panel wait (AdRunning).
  if (state_ != State::AdRunning || !meterAd_) return;
  // Cleared with the first answer, so the same answer coming twice is turned away by the check
  // above.
  meterAd_ = false;
  StartCoroutine(
      SecondPayment(BrawlRewardRules::SecondPaymentMultiplier(success, rewardMultiplier)));
}

// A shorter way out, with no animation or wait: with coin 30 it credits 60 after a rewarded ad and
// 30 otherwise, then closes at once.
void PanelGameOver::AdCloseCallback(bool rewardEnabled) {
  // Once, and only while no other close path has started.
  if (state_ != State::Choosing && state_ != State::AdRunning) return;
  // Set before the credit, so the other close paths stop at their state checks. GamePanel is
  // called directly below because this panel's own CrossCallBack returns once the state is Closed.
  state_ = State::Closed;
  const int m = (rewardEnabled ? 2 : 1) * coin;
  if (ArenaContext::Current().services().AddCoins(m))
    paidCoins_ += m;
  else
    spdlog::error("[brawl] result: {} coins not paid, the wallet was not saved", m);
  GamePanel::CrossCallBack();
}

void PanelGameOver::OnNextCallBack() {
  Skip();
}

// Pays the multiple, shows it and closes after a pause. With coin 30 and multiplier 2 the player's
// row reads 60, and the total line reads 90 once both payments are credited.
engine::Routine PanelGameOver::SecondPayment(int multiplier) {
  // Leaving AdRunning here makes any further ad answer a no-op.
  state_ = State::SecondPayment;
  const int m = multiplier * coin;
  if (auto* t = txtPlayerCoinAmount.get()) t->setText(std::to_string(m));
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  engine::Handle<engine::RectTransform> from;
  // The icons start from layout B's next button in either layout; the handle stays empty if that
  // button is gone.
  if (auto* b = btnNextB.get())
    from = engine::RectTransform::Of(b->gameObject()).handle<engine::RectTransform>();
  // Must come before the total line, which reads the sum that this call raises. The last argument
  // keeps the board from being asked for a second time.
  Pay(m, from, kSecondPaymentIcons, false);
  // The total line tells what the round paid in all, the first payment included.
  if (auto* t = txtTotalReward.get())
    t->setText(L("Total Reward") + " + " + std::to_string(paidCoins_));
  // Leaves time to see the coins arrive before the screen closes.
  co_await engine::WaitForSeconds(kSecondPaymentSeconds);
  CrossCallBack();
}

void PanelGameOver::NoThanksBtnCallback() {
  Skip();
}

// The shared way out for both skip buttons and the meter's next button. No second payment is made;
// the first one stands.
void PanelGameOver::Skip() {
  if (state_ != State::Choosing) return;
  // Set before the interstitial is requested, since its answer is accepted only in Closing.
  state_ = State::Closing;
  HideChoiceButtons();
  const bool shown = ArenaContext::Current().services().ShowInterstitialIfReady(
      kInterstitialSource, [self = handle<PanelGameOver>()](bool result) {
        if (auto* p = self.get()) p->GiveRewardAndClosePanel(result);
      });
  // With no interstitial there will be no answer to wait for, so the closing delay starts here;
  // otherwise it starts from the callback.
  if (!shown) StartCoroutine(CloseAfter(kCloseSeconds));
}

// The ad's result does not matter: the panel closes either way and pays nothing more.
void PanelGameOver::GiveRewardAndClosePanel(bool) {
  if (state_ != State::Closing) return;
  StartCoroutine(CloseAfter(kCloseSeconds));
}

engine::Routine PanelGameOver::CloseAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  CrossCallBack();
}

// Ends this result without calling GamePanel. With the state at Closed, a later CrossCallBack
// returns at once and does not close the round underneath the unlock panel.
void PanelGameOver::LoadBuyProductByPlayPanel() {
  if (state_ != State::Choosing) return;
  // The unlock panel goes home by itself; this result takes no further choice.
  state_ = State::Closed;
  HideChoiceButtons();
  SoundManager::PlayShared(&SoundManager::TapButton);
  // On the result's own canvas, above the result: the unlock panel is what the player uses now.
  ArenaContext::Current().services().OpenPanel(PanelId(Panel::buyProductByPlay), CanvasTransform());
}

// The common end of the second payment and the skip. The first call sets Closed and the rest
// return, so two waits ending one after the other close the round once.
void PanelGameOver::CrossCallBack() {
  if (state_ == State::Closed) return;
  state_ = State::Closed;
  // Done before leaving, and only in bucket B, where the unlock panel is offered: creatures the
  // player already owns are marked as claimed.
  if (AppDelegate::GetDomainType() == DomainType::B) CheckItemForGivingReward();
  GamePanel::CrossCallBack();
  ArenaContext::Current().services().HideBanner();
}

bool PanelGameOver::IsMyProduct(int productId) {
  return ProductRewardProgress::IsMyProduct(productId);
}

void PanelGameOver::CheckItemForGivingReward() {
  ProductRewardProgress::MarkOwnedAsClaimed();
}

}  // namespace Tidebrawl
