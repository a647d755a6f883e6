/*
 * Builds and runs the panel shown after a lost round, from paying the reward to leaving the scene.
 * Start wires the buttons and pays; a tap then passes through Choose, which lets one choice
 * through, and ends in CrossCallBack or HomeCallBack. Ad results come back later through
 * callbacks, so these hold a handle to the panel. Three flags keep the order: paid_ for the
 * reward, chosen_ for the tap and left_ for the exit.
 */
#include "src/modes/arena/breach/screens/FA_PanelLevelFailed.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/modes/arena/breach/BreachContext.h"
#include "src/modes/arena/breach/GameManagerFA.h"
#include "src/shell/format/ShellUi.h"

namespace Reefgulp {

using engine::Color;

engine::GameObject& FA_PanelLevelFailed::Build(engine::Transform* parent, int coin) {
  engine::GameObject& root = ShellUi::Fill("PanelLevelFailed", parent);
  ShellUi::AddImage(root, Color::FromRGBA8(40, 10, 20, 235));
  ShellUi::Label("txtTitle", &root.transform(), {0, 620}, {900, 140}, "Killed in Action", 96)
      .setColor(Color::FromRGBA8(255, 80, 80, 255));
  ShellUi::Label("txtRewardTitle", &root.transform(), {0, 380}, {800, 80}, "Reward", 56)
      .setColor(Color::white());
  engine::Text& reward =
      ShellUi::Label("txtRewardValue", &root.transform(), {0, 270}, {500, 110}, "", 90);
  reward.setColor(Color::FromRGBA8(255, 211, 0, 255));
  engine::Text& coins =
      ShellUi::Label("txtResource", &root.transform(), {0, 820}, {600, 80}, "", 50);
  coins.setColor(Color::white());
  engine::Button& next =
      ShellUi::CaptionButton("btnNext", &root.transform(), {0, 0}, {560, 150}, "");
  // The doubled amount is written on the button's own caption, a child named "Text"; without one
  // the handle stays empty and Start skips it.
  engine::Text* x2 =
      next.gameObject().transform().Find("Text")
          ? next.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>()
          : nullptr;
  engine::Button& noThanks =
      ShellUi::CaptionButton("btnNoThanks", &root.transform(), {0, -220}, {460, 120}, "No thanks");
  engine::Button& home =
      ShellUi::CaptionButton("btnHome", &root.transform(), {0, -420}, {460, 120}, "Home");
  auto& panel = root.AddComponent<FA_PanelLevelFailed>();
  // Start reads the coins and the handles, so they have to be filled in before it runs.
  panel.coin = coin;
  panel.btnNext = next.handle<engine::Button>();
  panel.btnNoThanks = noThanks.handle<engine::Button>();
  panel.btnHome = home.handle<engine::Button>();
  panel.txtRewardValue = reward.handle<engine::Text>();
  if (x2) panel.txtRewardValueX2 = x2->handle<engine::Text>();
  panel.txtResource = coins.handle<engine::Text>();
  return root;
}

void FA_PanelLevelFailed::Start() {
  const auto self = handle<FA_PanelLevelFailed>();
  // Each listener goes through the handle, so a click that arrives after the panel is gone does
  // nothing.
  if (auto* b = btnNext.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnClickNext();
    });
  if (auto* b = btnNoThanks.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnClickNoThanks();
    });
  if (auto* b = btnHome.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->HomeCallBack();
    });
  if (auto* t = txtRewardValue.get()) t->setText(std::to_string(coin));
  // This is the extra payment, not the total: 5 coins show "+10", and a watched ad brings the
  // round to 15.
  if (auto* t = txtRewardValueX2.get()) t->setText("x2  +" + std::to_string(2 * coin));
  GiveAcquiredReward();
  StartCoroutine(RetryButtonAssign());
  BreachContext::Current().breachServices().RateGameIfEligibleAtDelay(1.0f);
}

void FA_PanelLevelFailed::GiveAcquiredReward() {
  if (paid_) return;
  // Set before the payment, so a later call never pays again, even when saving failed; the failure
  // is only logged.
  paid_ = true;
  if (!BreachContext::Current().services().AddCoins(coin))
    spdlog::error("[breach] the loss reward of {} coins was not saved", coin);
  else
    spdlog::info("[breach] loss reward: {} coins", coin);
  ShowCoins();
}

void FA_PanelLevelFailed::ShowCoins() {
  if (auto* t = txtResource.get())
    t->setText(std::to_string(BreachContext::Current().services().Coins()));
}

engine::Routine FA_PanelLevelFailed::RetryButtonAssign() {
  if (auto* b = btnNoThanks.get()) b->gameObject().SetActive(false);
  co_await engine::WaitForSeconds(kNoThanksDelay);
  // A choice made during the wait has hidden the buttons, and this must not bring one of them
  // back.
  if (auto* b = btnNoThanks.get(); b && !chosen_) b->gameObject().SetActive(true);
}

bool FA_PanelLevelFailed::Choose() {
  if (chosen_) return false;
  // From here later taps are refused, and hiding all three buttons shows this to the player while
  // an ad is being awaited.
  chosen_ = true;
  for (auto* b : {btnNext.get(), btnNoThanks.get(), btnHome.get()})
    if (b) b->gameObject().SetActive(false);
  return true;
}

void FA_PanelLevelFailed::OnClickNext() {
  if (!Choose()) return;
  const auto self = handle<FA_PanelLevelFailed>();
  BreachContext::Current().services().ShowRewarded(
      [self](bool rewarded) {
        if (auto* p = self.get()) p->GiverRewardDoubleAndClosePanel(rewarded);
      },
      kRewardedPlacement);
}

void FA_PanelLevelFailed::GiverRewardDoubleAndClosePanel(bool rewarded) {
  // The first payment was made in Start, so 2 x coin comes on top of it. Without a reward the
  // panel still closes the same way, or it would stay with its buttons hidden.
  if (rewarded) {
    if (BreachContext::Current().services().AddCoins(2 * coin))
      spdlog::info("[breach] loss reward doubled: {} more coins", 2 * coin);
    else
      spdlog::error("[breach] the doubled loss reward of {} coins was not saved", 2 * coin);
  }
  ShowCoins();
  // The wait leaves the new total readable before the scene changes.
  StartCoroutine(CloseLater());
}

engine::Routine FA_PanelLevelFailed::CloseLater() {
  co_await engine::WaitForSeconds(kCloseDelay);
  CrossCallBack();
}

void FA_PanelLevelFailed::OnClickNoThanks() {
  if (!Choose()) return;
  const auto self = handle<FA_PanelLevelFailed>();
  // Returns whether an ad was shown: if so, its callback closes the panel, whatever its result; if
  // not, the line below does. Should both happen, left_ makes the second call do nothing.
  const bool shown = BreachContext::Current().services().ShowInterstitialIfReady(
      kInterstitialSource, [self](bool) {
        if (auto* p = self.get()) p->CrossCallBack();
      });
  if (!shown) CrossCallBack();
}

void FA_PanelLevelFailed::Leave() {
  // Callers test left_ before they come here, so the round is counted at most once per panel.
  left_ = true;
  AppDelegate::sharedManager().isBreachFromHome = false;
  // Counted before the scene is changed, as the callers load the next one only after Leave.
  if (countOnLeave) GameManagerFA::AddGamePlayCounter();
}

void FA_PanelLevelFailed::CrossCallBack() {
  // Guards the exits that don't pass through Choose, such as a late ad callback or the end of
  // CloseLater.
  if (left_) return;
  if (!playAgain) {
    Leave();
    BreachContext::Current().services().GoHome();
    return;
  }
  Leave();
  // Play again: the round's scene afresh.
  auto& scenes = engine::Process::Current().scenes();
  // Loads the active scene by its own name, so the panel needs no knowledge of which round it
  // belongs to.
  scenes.LoadScene(scenes.activeScene().name());
}

void FA_PanelLevelFailed::HomeCallBack() {
  // Goes home whatever playAgain says, with no ad and no delay; after another choice Choose
  // refuses it, so it can't cut off a pending reward.
  if (!Choose() || left_) return;
  Leave();
  BreachContext::Current().services().GoHome();
}

}  // namespace Reefgulp
