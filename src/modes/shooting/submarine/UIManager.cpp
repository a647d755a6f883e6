/*
 * Switches the chase's screens between start, play and end, and passes start and restart on to
 * GameManager. Awake claims the scene's instance slot, Start animates the prompt and subscribes to
 * the closing of the victory panel, and OnDestroy undoes both. The screens are handles checked
 * before use, so an absent object skips its own step while the others still run.
 */
#include "src/modes/shooting/submarine/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/submarine/GameCanvas.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"
#include "src/modes/shooting/submarine/screens/GameView.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shop/reward/LevelCompleteGlobal.h"
#include "src/shop/reward/LevelCompleteListener.h"

namespace Dunetrail {

UIManager* UIManager::Instance() {
  return core::SceneInstance<UIManager>::Get();
}

void UIManager::Awake() {
  // The first instance keeps the slot; a later one leaves it as it is.
  if (!Instance()) core::SceneInstance<UIManager>::Set(*this);
}

void UIManager::Start() {
  if (engine::Text* prompt = txtTapToStart.get()) {
    prompt->setText(LocalizationManager::GetInstance().getLocalizedString("Tap To Start"));
    // Minus one repeats without end and Yoyo runs every second pass backwards, so the prompt
    // swings between its starting scale and 0.8, taking 0.8 seconds each way.
    engine::DOScale(prompt->transform(), 0.8f, 0.8f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(prompt->transform());
  }
  // The callback holds a handle and not this, so a call after the manager is gone finds null and
  // does nothing.
  LevelCompleteListener::Add(this, [self = handle<UIManager>()] {
    if (UIManager* ui = self.get()) ui->OnCloseLevelComplete();
  });
  subscribed_ = true;
}

void UIManager::OnDestroy() {
  // The object can be destroyed before Start has run; the flag limits the removal to a listener
  // that was added.
  if (subscribed_) LevelCompleteListener::Remove(this);
  core::SceneInstance<UIManager>::Clear(*this);
}

void UIManager::StartGame() {
  if (GameManager* manager = GameManager::Instance()) manager->StartGame();
  if (auto* menu = menuCanvas.get()) menu->SetActive(false);
  if (auto* canvas = gameCanvas.get()) canvas->gameObject().SetActive(true);
}

void UIManager::GameOver(bool win) {
  GameCanvas* canvas = gameCanvas.get();
  if (canvas && canvas->gameView) canvas->gameView->gameObject().SetActive(false);
  ToggleGunButtons(false);
  if (win) {
    if (LevelCompleteGlobal* panel = panelWin.get()) {
      panel->gameObject().SetActive(true);
      panel->InitRewardAmount(kWinReward);
    }
  } else if (auto* lose = panelLose.get()) {
    lose->SetActive(true);
  }
  if (canvas) canvas->GameOver();
}

void UIManager::RestartGame() {
  if (GameManager* manager = GameManager::Instance()) manager->RestartGame();
}

void UIManager::LoseHome() {
  auto& services = SubmarineContext::Current().services();
  services.ShowInterstitialIfReady("submarineLoose", nullptr);
  services.GoHome();
}

void UIManager::ToggleGunButtons(bool toggle) {
  for (auto& button : gunButtons)
    if (auto* b = button.get()) b->SetActive(toggle);
}

void UIManager::OnCloseLevelComplete() {
  // A level never saved counts as 0, so the first closed panel stores 1.
  engine::PlayerPrefs::SetInt(kLevelKey, engine::PlayerPrefs::GetInt(kLevelKey, 0) + 1);
}

}  // namespace Dunetrail
