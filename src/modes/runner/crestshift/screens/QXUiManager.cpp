/*
 * Builds the runner's screen and carries the player from the start control, through the run and
 * the finish, to the next scene. Build creates the objects and keeps handles to them; the Show and
 * Hide methods then switch them as the level moves on. From the completion panel there are three
 * ways out: the multiplier ad, the skip with its interstitial, and the unlock panel, which reports
 * back through LoadSelectionMenu. All of them end in Next, which picks and loads the scene. They
 * share left_, which stops a second way out from starting, and loadedScene_, which stops a second
 * load.
 */
#include "src/modes/runner/crestshift/screens/QXUiManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/runner/crestshift/QXContext.h"
#include "src/modes/runner/crestshift/QXFadeScript.h"
#include "src/modes/runner/crestshift/QXGameManager.h"
#include "src/modes/runner/crestshift/QXStorageManager.h"
#include "src/modes/runner/crestshift/screens/QXEndSceneUI.h"
#include "src/modes/runner/crestshift/screens/QXHomeButton.h"
#include "src/modes/runner/crestshift/screens/QXLevelFailUi.h"
#include "src/modes/runner/crestshift/screens/QXLevelManagerUI.h"
#include "src/modes/runner/crestshift/screens/QXLevelProgressInGame.h"
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"
#include "src/modes/runner/crestshift/screens/QXSpinMeterLevelComplete.h"
#include "src/modes/runner/crestshift/screens/QXUnlockItemWithPercentage.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/minigames/MiniGameItem.h"

namespace Quakestride {

using engine::Color;
using engine::PlayerPrefs;

namespace {

// Returns the dimmed root, not the card, so that toggling CompleteUI hides the dimming too.
// QXEndSceneUI goes on that root because ShowComplete looks it up on CompleteUI itself.
engine::GameObject& BuildCompletePanel(engine::Transform* r, QXUiManager& ui) {
  engine::GameObject& card = QXScreenParts::Panel("CompleteUI", r, {940, 1160}, "LEVEL COMPLETE");
  engine::GameObject& root = card.transform().parent()->gameObject();
  ShellUi::Label("RewardCaption", &card.transform(), {0, 360}, {860, 80}, "REWARD", 50)
      .setColor(Color::white());
  engine::Text& coins =
      ShellUi::Label("CoinText", &card.transform(), {0, 270}, {860, 120}, "0", 110);
  coins.setColor(QXScreenParts::kGold);
  auto& end = root.AddComponent<QXEndSceneUI>();
  end.CoinText = coins.handle<engine::Text>();
  QXSpinMeterLevelComplete::Build(&card.transform());
  engine::Button& next =
      ShellUi::CaptionButton("btnUnlock", &card.transform(), {0, -425}, {600, 120}, "NEXT");
  next.onClick.AddListener([] {
    if (QXUiManager* u = QXUiManager::Instance()) u->NextCallBack();
  });
  // The panel stays hidden until ShowComplete, which also uses the active state to tell whether it
  // is already open.
  root.SetActive(false);
  (void)ui;
  return root;
}

}  // namespace

QXUiManager* QXUiManager::Instance() {
  return core::SceneInstance<QXUiManager>::Get();
}

// Handles are kept for the parts that change later. The fade and the panels are added last and in
// that order, so that the panels lie above the fade.
engine::GameObject& QXUiManager::Build(engine::Transform* canvas) {
  engine::GameObject& root = ShellUi::Fill("QXUi", canvas);
  auto& ui = root.AddComponent<QXUiManager>();
  engine::Transform* r = &root.transform();

  // The wallet and the level, on top.
  engine::GameObject& top = ShellUi::Rect("TopBar", r, {0, 860}, {1080, 140});
  ui.LevelText = ShellUi::Label("LevelText", &top.transform(), {-300, 0}, {420, 110}, "LEVEL 1", 56)
                     .handle<engine::Text>();
  ui.TotalText = ShellUi::Label("TotalText", &top.transform(), {300, 0}, {420, 110}, "0", 56)
                     .handle<engine::Text>();
  ui.TotalText->setColor(QXScreenParts::kGold);

  // The level's progress and its gems.
  engine::GameObject& progress = ShellUi::Rect("ProgressBar", r, {0, 720}, {820, 120});
  // The progress component goes on the fill image's own object, because it looks for the Image on
  // the object it belongs to.
  QXScreenParts::Bar("Track", &progress.transform(), {0, 20}, {800, 44},
                     Color::FromRGBA8(80, 220, 120))
      .gameObject()
      .AddComponent<QXLevelProgressInGame>();
  ui.PointText =
      ShellUi::Label("PointText", &progress.transform(), {0, -40}, {600, 64}, "Gems 0", 40)
          .handle<engine::Text>();
  ui.PointText->setColor(QXScreenParts::kGold);
  // Hidden until ShowRunning swaps the start control for it.
  progress.SetActive(false);
  ui.ProgressBar = progress.handle<engine::GameObject>();

  // The start control and the side buttons.
  engine::Button& start =
      ShellUi::CaptionButton("StartUI", r, {0, -560}, {900, 180}, "TAP TO PLAY - DRAG TO STEER");
  start.onClick.AddListener([] {
    if (QXGameManager* manager = QXGameManager::Instance()) manager->StartIt();
  });
  ui.StartUI = start.gameObject().handle<engine::GameObject>();
  // The side buttons and the level path are children of the start control, so hiding StartUI when
  // the run begins hides them as well.
  engine::GameObject& side =
      ShellUi::Rect("SideButtons", &start.transform(), {0, 200}, {1080, 150});
  engine::Button& back =
      ShellUi::CaptionButton("btnHome", &side.transform(), {-300, 0}, {380, 120}, "RUNNER");
  back.onClick.AddListener([] { QXHomeButton::home(); });
  engine::Button& defense =
      ShellUi::CaptionButton("btnWall_keep", &side.transform(), {300, 0}, {380, 120}, "DEFENSE");
  // Only the handle is kept here; Start adds this button's click listener.
  ui.btnWall_keep = defense.gameObject().handle<engine::GameObject>();
  // The level path, shown with the start control.
  engine::RectTransform::Of(QXLevelManagerUI::Build(&start.transform()))
      .setAnchoredPosition({0, 1200});

  // The finish: the tap call and the meter.
  engine::GameObject& tap = ShellUi::Rect("TapFastPanel", r, {0, -520}, {900, 300});
  QXScreenParts::Banner("TapCall", &tap.transform(), {0, 60}, "TAP FAST!", 100,
                        QXScreenParts::kGold);
  ui.Timer = QXScreenParts::Bar("Timer", &tap.transform(), {0, -70}, {760, 60},
                                Color::FromRGBA8(255, 120, 60))
                 .handle<engine::Image>();
  tap.SetActive(false);
  ui.TapFastPanel = tap.handle<engine::GameObject>();

  // The red screen of a death, over the road, under the panels and never in the way of a tap.
  engine::GameObject& fade = ShellUi::Fill("FadeIn", r);
  ShellUi::AddImage(fade, Color::FromRGBA8(230, 30, 30, 0)).setRaycastTarget(false);
  fade.AddComponent<QXFadeScript>();
  ui.FadeIn = fade.handle<engine::GameObject>();
  ui.CompleteUI = BuildCompletePanel(r, ui).handle<engine::GameObject>();
  ui.UnlockPanel = QXUnlockItemWithPercentage::Build(r).handle<engine::GameObject>();
  ui.EndUi = QXLevelFailUi::Build(r).handle<engine::GameObject>();

  return root;
}

void QXUiManager::Awake() {
  // Only one manager may be registered. A second one fails SetFirst and destroys its whole object,
  // and the screen under it goes too.
  if (!core::SceneInstance<QXUiManager>::SetFirst(*this)) engine::GameObject::Destroy(gameObject());
}

void QXUiManager::OnDestroy() {
  core::SceneInstance<QXUiManager>::Clear(*this);
}

void QXUiManager::Start() {
  if (btnWall_keep)
    if (auto* button = btnWall_keep->GetComponent<engine::Button>())
      button->onClick.AddListener(
          [] { engine::Process::Current().scenes().LoadScene(kDefenseScene); });
  currentLevel = PlayerPrefs::GetInt(QXProgression::kLevelKey, 0);
  currentLevelText = PlayerPrefs::GetInt(QXProgression::kShownKey, 0);
  // The stored number counts from 0 and the label from 1: a stored 4 shows as LEVEL 5. It comes
  // from a different key than currentLevel, so the two may differ.
  if (LevelText) LevelText->setText("LEVEL " + std::to_string(currentLevelText + 1));
  if (TotalText) TotalText->setText(std::to_string(QXStorageManager::GetTotalCoin()));
}

// The gem label is rewritten each frame from the wallet, so code that changes RewardValue need not
// notify the screen.
void QXUiManager::Update() {
  if (!PointText) return;
  if (QXStorageManager* wallet = QXStorageManager::Instance())
    PointText->setText("Gems " + std::to_string(wallet->RewardValue));
}

void QXUiManager::ShowRunning() {
  if (StartUI) StartUI->SetActive(false);
  if (ProgressBar) ProgressBar->SetActive(true);
  // During the run the total reads 0; ShowComplete puts the saved total back.
  if (TotalText) TotalText->setText("0");
}

void QXUiManager::HideProgress() {
  if (ProgressBar) ProgressBar->SetActive(false);
}

void QXUiManager::SetTapFast(bool shown) {
  if (TapFastPanel) TapFastPanel->SetActive(shown);
}

float QXUiManager::TimerFill() const {
  return Timer ? Timer->fillAmount() : 0;
}

// Sets the meter to timerInitvalue, so whoever drives the meter must update that field first.
// TimerFill reads back what the image holds, not this field.
void QXUiManager::ShowTimer() {
  if (Timer) Timer->setFillAmount(timerInitvalue);
}

void QXUiManager::ShowComplete() {
  // A repeated call while the panel is open stops here, so QXEndSceneUI::Show does not run a
  // second time for it.
  if (!CompleteUI || CompleteUI->activeSelf()) return;
  SetTapFast(false);
  HideProgress();
  CompleteUI->SetActive(true);
  if (auto* end = CompleteUI->GetComponent<QXEndSceneUI>()) end->Show();
  // The total is read after Show, so coins credited there are already included.
  if (TotalText) TotalText->setText(std::to_string(QXStorageManager::GetTotalCoin()));
}

// left_ is checked but deliberately not set: the unlock panel ends in LoadSelectionMenu, which
// returns early when left_ is true, and the next scene would never load. Activating the panel
// starts its own OnEnable flow.
void QXUiManager::NextCallBack() {
  if (left_ || !UnlockPanel) return;
  if (CompleteUI) CompleteUI->SetActive(false);
  UnlockPanel->SetActive(true);
}

// Without services the call returns before left_ is set, so the other ways out still work.
void QXUiManager::MultiplyCoins() {
  if (left_ || !QXContext::Current().HasServices()) return;
  // Set before the ad is requested, so another tap while it runs cannot start a second way out.
  left_ = true;
  QXContext::Current().services().ShowRewarded(
      [self = handle<QXUiManager>()](bool rewarded) {
        // The ad may outlast this screen, so the handle is checked before anything is touched.
        if (!self) return;
        QXStorageManager* wallet = QXStorageManager::Instance();
        QXGameManager* manager = QXGameManager::Instance();
        if (wallet) {
          // Only a watched ad credits the multiplier, but both outcomes go on to store the level
          // and leave. The storing must come before Next, which loads the new scene.
          if (rewarded) wallet->CreditMultiplier(self->multiplyValue);
          // Without a manager the level count passed on is 0.
          const int count = manager ? static_cast<int>(manager->LevelPrefabs.size()) : 0;
          // An ad offer's flow wraps to the third level, not the first.
          if (wallet->settled())
            wallet->StoreLevelIndex(QXProgression::NextLevel(
                wallet->levelBefore(), count, rewarded ? QXFlow::WatchedAd : QXFlow::UnwatchedAd));
        }
        self->Next(rewarded ? QXFlow::WatchedAd : QXFlow::UnwatchedAd);
      },
      kAdPlacement);
}

void QXUiManager::NextBtnInterstitial() {
  if (left_) return;
  left_ = true;
  // The callback ignores its argument: however the interstitial ends, the player moves on.
  auto go = [self = handle<QXUiManager>()](bool) {
    if (self) self->Next(QXFlow::Interstitial);
  };
  // The order of the test matters, as services() is reached only when HasServices() is true. If no
  // ad is shown, Next runs at once; otherwise it waits for the callback.
  if (!QXContext::Current().HasServices() ||
      !QXContext::Current().services().ShowInterstitialIfReady(
          MiniGameItem::runningMiniGame() + "Victory", go))
    Next(QXFlow::Interstitial);
}

// Called from the unlock panel's Finish, for every way that panel can close.
void QXUiManager::LoadSelectionMenu() {
  if (left_) return;
  left_ = true;
  Next(QXFlow::UnlockPanel);
}

void QXUiManager::Next(QXFlow flow) {
  // loadedScene_ doubles as the record that a load has been asked for, so a later call cannot
  // replace the first choice.
  if (!loadedScene_.empty()) return;
  QXStorageManager* wallet = QXStorageManager::Instance();
  // A settled wallet supplies the shown level from its own record; otherwise the stored preference
  // is used, with 0 when nothing was saved.
  const int shownBefore = wallet && wallet->settled()
                              ? wallet->shownBefore()
                              : PlayerPrefs::GetInt(QXProgression::kShownKey, 0);
  loadedScene_ = QXProgression::NextScene(shownBefore, flow);
  // The reward needle's tween loops without end, so running tweens are stopped here before the
  // scene is replaced.
  engine::DOTween::KillAll();
  spdlog::info("[crestshift] level left for \"{}\"", loadedScene_);
  engine::Process::Current().scenes().LoadScene(loadedScene_);
}

}  // namespace Quakestride
