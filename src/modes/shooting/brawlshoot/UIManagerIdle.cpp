#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Stillfire {

UIManagerIdle* UIManagerIdle::instance() {
  return core::SceneInstance<UIManagerIdle>::Get();
}

void UIManagerIdle::Awake() {
  core::SceneInstance<UIManagerIdle>::Set(*this);
}

void UIManagerIdle::OnDestroy() {
  core::SceneInstance<UIManagerIdle>::Clear(*this);
}

void UIManagerIdle::StartGame() {
  GameManagerIdle* manager = GameManagerIdle::Instance();
  if (!manager || manager->started) return;
  if (auto* m = mainMenu.get()) m->SetActive(false);
  if (auto* h = homeButton.get()) h->SetActive(false);
  if (auto* g = gameplay.get()) g->SetActive(true);
  manager->started = true;
  auto& services = BrawlShootContext::Current().services();
  services.SendBattleStatus(1, 0, 0, "Brawl", GameType::Regular);
  const int t = engine::PlayerPrefs::GetInt(GameManagerIdle::kTotalGameCountKey, 1);
  if (t <= GameManagerIdle::kReportedGames)
    services.SendUserActivity("BattleStart_" + std::to_string(t));
}

void UIManagerIdle::FixedUpdate() {
  GameManagerIdle* manager = GameManagerIdle::Instance();
  if (!manager || !manager->started || manager->gameOver) {
    endTimerActive = false;
    return;
  }
  if (timeRemaining <= 0) {
    endTimerActive = false;
    manager->win();
    if (auto* t = timerText.get()) t->gameObject().SetActive(false);
    if (auto* up = timeUpText.get()) up->SetActive(true);
    return;
  }
  timeRemaining -= engine::Process::Current().clock().fixedDeltaTime();
  engine::Text* text = timerText.get();
  if (!text) return;
  text->setText(std::to_string(static_cast<int>(timeRemaining)));
  if (timeRemaining <= 11) text->setColor(engine::Color{1, 0.2f, 0.2f, 1});
  if (timeRemaining <= 6) endTimerActive = true;
}

void UIManagerIdle::EnemyKilled() {
  Score += kScorePerKill;
  ++killCount;
  if (auto* t = txtKillCount.get()) t->setText(std::to_string(killCount));
}

void UIManagerIdle::ShowEnd(bool win) {
  if (win) {
    if (auto* panel = gameOverPanel.get()) {
      panel->SetActive(true);
      if (auto* level = panel->GetComponent<LevelCompleteGlobal>()) level->InitRewardAmount(Score);
    }
  } else if (auto* panel = FailedPanel.get()) {
    panel->SetActive(true);
  }
  if (auto* g = gameplay.get()) g->SetActive(false);
}

void UIManagerIdle::home() {
  BrawlShootContext::Current().services().GoHome();
}

void UIManagerIdle::Retry() {
  auto& services = BrawlShootContext::Current().services();
  services.ShowInterstitialIfReady("BrawlShootRetry", nullptr);
  auto& scenes = engine::Process::Current().scenes();
  scenes.LoadScene(scenes.activeScene().name());
}

}  // namespace Stillfire
