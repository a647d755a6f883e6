/*
 * Runs the match clock and switches the screens around it. `StartGame` sets the manager's
 * `started` flag, which lets `FixedUpdate` count `timeRemaining` down; a count that reaches zero
 * wins the match through `GameManagerIdle`. Kills add to `Score`, and `ShowEnd` hands that total
 * to the victory panel as the reward. `endTimerActive` ties the physics step to the ticking
 * coroutine: the step raises it once and the coroutine runs until it drops. The second tutorial
 * slows the process-wide clock, so both `Continue` and `OnDestroy` put it back.
 */
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/shooting/brawlshoot/BrawlShootContext.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/SoundManagerShooter.h"
#include "src/shop/board/PGBoard.h"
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
  // The second tutorial's hold on time never outlives the scene.
  auto& clock = engine::Process::Current().clock();
  // Only the tutorial's own value is undone here, so a time scale set by something else is left as
  // it is.
  if (clock.timeScale() == kTutorialTimeScale) clock.setTimeScale(1);
}

void UIManagerIdle::Start() {
  // The scene's own size is kept as the base for the final seconds' growth; 72 applies only when
  // there is no timer text.
  if (auto* t = timerText.get()) defFontSize = static_cast<float>(t->fontSize());
  // The banner's cross goes home (build index 0).
  if (auto* cross = btnCross.get())
    cross->onClick.AddListener([] { BrawlShootContext::Current().services().GoHome(); });
  if (auto* next = btnContinue.get())
    next->onClick.AddListener([u = handle<UIManagerIdle>()] {
      if (UIManagerIdle* m = u.get()) m->Continue();
    });
  UpdateKeyCount();
  StartCoroutine(BtnCrossDelayedEnable());
}

void UIManagerIdle::StartGame() {
  GameManagerIdle* manager = GameManagerIdle::Instance();
  // The flag makes the start happen once: a second call changes no screen, sends no status and
  // starts no further tutorial coroutine.
  if (!manager || manager->started) return;
  if (auto* t = timerText.get()) t->gameObject().SetActive(true);
  if (auto* k = KillCountObj.get()) k->SetActive(true);
  if (auto* m = mainMenu.get()) m->SetActive(false);
  if (auto* g = gameplay.get()) g->SetActive(true);
  if (auto* h = homeButton.get()) h->SetActive(false);
  // From here on this class's `FixedUpdate` counts and the player's physics step moves and shoots.
  manager->started = true;
  auto& services = BrawlShootContext::Current().services();
  services.SendBattleStatus(1, 0, 0, "Brawl", GameType::Regular);
  // The stored game count defaults to 1, so without a stored value the report is "BattleStart_1";
  // counts above `kReportedGames` send nothing.
  const int t = engine::PlayerPrefs::GetInt(GameManagerIdle::kTotalGameCountKey, 1);
  if (t <= GameManagerIdle::kReportedGames)
    services.SendUserActivity("BattleStart_" + std::to_string(t));
  StartCoroutine(TutorialRoutine());
  // The second tutorial comes in a player's first match only.
  if (engine::PlayerPrefs::GetInt(kTut2ShowCountKey, 0) == 0)
    StartCoroutine(TutorialPart2Routine());
}

void UIManagerIdle::FixedUpdate() {
  GameManagerIdle* manager = GameManagerIdle::Instance();
  // Outside a running match the clock stands still, and clearing the flag lets `TimerPopFX` leave
  // its loop at its next wake-up.
  if (!manager || !manager->started || manager->gameOver) {
    endTimerActive = false;
    return;
  }
  if (timeRemaining <= 0) {
    endTimerActive = false;
    SoundManagerShooter::Play(&SoundManagerShooter::timeUp);
    manager->win();
    if (auto* t = timerText.get()) t->gameObject().SetActive(false);
    if (auto* up = timeUpText.get()) up->SetActive(true);
    return;
  }
  timeRemaining -= engine::Process::Current().clock().fixedDeltaTime();
  engine::Text* text = timerText.get();
  // The cast drops the fraction, so 10.98 reads "10", and a last step that lands just below zero
  // still reads "0".
  if (text) text->setText(std::to_string(static_cast<int>(timeRemaining)));
  if (text && timeRemaining <= kRedFrom) text->setColor(engine::Color{1, 0.2f, 0.2f, 1});
  // The flag is raised before the coroutine starts, so later steps under six seconds don't start a
  // second ticking loop. With a base size of 72 the digits grow to 97.
  if (timeRemaining <= kPopFrom && !endTimerActive) {
    endTimerActive = true;
    if (text) text->setResizeTextMaxSize(static_cast<int>(defFontSize) + kPopFontGrowth);
    if (text) text->setFontSize(static_cast<int>(defFontSize) + kPopFontGrowth);
    StartCoroutine(TimerPopFX());
  }
}

engine::Routine UIManagerIdle::TimerPopFX() {
  // The flag is tested once a second, after each wait, so the loop can outlive a cleared flag by
  // up to a second but plays no further pop.
  while (endTimerActive) {
    SoundManagerShooter::Play(&SoundManagerShooter::timerPop);
    co_await engine::WaitForSeconds(1);
  }
}

engine::Routine UIManagerIdle::TutorialRoutine() {
  if (auto* t = tutorial.get()) t->SetActive(true);
  co_await engine::WaitForSeconds(2);
  if (auto* t = tutorial.get()) t->SetActive(false);
}

engine::Routine UIManagerIdle::TutorialPart2Routine() {
  co_await engine::WaitForSeconds(1.5f);
  GameManagerIdle* manager = GameManagerIdle::Instance();
  // A match that ended during the wait must not be slowed down, and without the panel there would
  // be no Continue button to release the time.
  if (!tutorialpart2.get() || (manager && manager->gameOver)) co_return;
  tutorialpart2->SetActive(true);
  engine::Process::Current().clock().setTimeScale(kTutorialTimeScale);
  ++tut2ShowCount;
  // This coroutine starts only while the stored count is 0, so writing a count above zero keeps
  // the tutorial out of later matches.
  engine::PlayerPrefs::SetInt(kTut2ShowCountKey, tut2ShowCount);
}

void UIManagerIdle::Continue() {
  if (auto* t = tutorialpart2.get()) t->SetActive(false);
  engine::Process::Current().clock().setTimeScale(1);
}

// The cross appears one frame after the start and stays for five seconds, then leaves together
// with the title banner.
engine::Routine UIManagerIdle::BtnCrossDelayedEnable() {
  co_await engine::NextFrame();
  if (auto* cross = btnCross.get()) cross->gameObject().SetActive(true);
  co_await engine::WaitForSeconds(5);
  if (auto* cross = btnCross.get()) cross->gameObject().SetActive(false);
  if (auto* banner = minigameName.get()) banner->SetActive(false);
}

void UIManagerIdle::EnemyKilled() {
  Score += kScorePerKill;
  ++killCount;
  if (auto* t = txtKillCount.get()) t->setText(std::to_string(killCount));
}

void UIManagerIdle::UpdateKeyCount() {
  if (auto* t = txtKeyCount.get()) t->setText(std::to_string(PGBoard::getUnlockedKeysAmount()));
}

void UIManagerIdle::OpenPgBoard() {
  if (auto* c = canvas.get()) BrawlShootContext::Current().services().LoadPgBoard(&c->transform());
}

// The collected score becomes the reward amount on a win, so three kills at 10 points each pass
// 30. A loss pays nothing here, and the gameplay screen is hidden either way.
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
  // Loading the active scene by its own name starts the arena afresh, so the timer, score and kill
  // count return to their initial values.
  scenes.LoadScene(scenes.activeScene().name());
}

}  // namespace Stillfire
