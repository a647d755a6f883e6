/*
 * Switches the battle's screens on and off when the towers report the first touch, a win or a
 * loss. The two delayed loaders are the entry points for the end of a battle, and each opens its
 * panel a second later through the matching Load method. Coins are read from the mode services at
 * the start and again on a win.
 */
#include "src/modes/shooting/sharkdefense/UiManagerDefence.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "src/modes/shooting/sharkdefense/DefenseContext.h"
#include "src/shell/format/StorePanel.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace wall_keep {

void UiManagerDefence::Start() {
  ShowCoins();
}

void UiManagerDefence::ShowCoins() {
  if (engine::Text* text = coinText.get())
    text->setText(StorePanel::GetStringFromValue(DefenseContext::Current().services().Coins()));
}

void UiManagerDefence::OnGameStartCallBack() {
  if (auto* hand = tutorialHand.get()) hand->SetActive(false);
  if (auto* button = _homeButton.get()) button->SetActive(false);
}

void UiManagerDefence::loadWinPanelDelayed() {
  engine::DOTween::DelayedCall(
      kPanelDelay,
      [self = handle<UiManagerDefence>()] {
        // The handle is resolved when the delay ends, so leaving the scene within that second
        // makes the call do nothing.
        if (UiManagerDefence* ui = self.get()) ui->LoadWinPanel();
      },
      false)
      .SetTarget(gameObject());
}

void UiManagerDefence::loadLoosePanelDelayed() {
  engine::DOTween::DelayedCall(
      kPanelDelay,
      [self = handle<UiManagerDefence>()] {
        if (UiManagerDefence* ui = self.get()) ui->LoadLoosePanel();
      },
      false)
      .SetTarget(gameObject());
}

void UiManagerDefence::LoadWinPanel() {
  ShowCoins();
  engine::GameObject* panel = winPanel.get();
  if (!panel) return;
  panel->SetActive(true);
  // The amount is set after the panel is active; a panel without this component still opens, only
  // with no reward set here.
  if (auto* level = panel->GetComponent<LevelCompleteGlobal>()) level->InitRewardAmount(kWinReward);
}

void UiManagerDefence::LoadLoosePanel() {
  if (auto* panel = failPanel.get()) panel->SetActive(true);
}

void UiManagerDefence::home() {
  auto& services = DefenseContext::Current().services();
  services.ShowInterstitialIfReady("defenceLoose", nullptr);
  services.GoHome();
}

void UiManagerDefence::restart() {
  auto& scenes = engine::Process::Current().scenes();
  // Reloads by the active scene's own build index, so a battle opened under either registered name
  // restarts as the same one.
  scenes.LoadScene(scenes.activeScene().buildIndex());
}

}  // namespace wall_keep
