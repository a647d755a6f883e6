/*
 * Keeps one competitor's score current: the player's is copied from the UI manager, while a bot's
 * grows on a countdown that Start fills and Update drains.
 */
#include "src/modes/shooting/brawlshoot/LeaderBoardScore.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"

void LeaderBoardScore::Start() {
  // Range leaves out its upper bound, so the first gain comes after 5 to 11 seconds of running
  // match.
  if (isBot) Timer_ = static_cast<float>(engine::Process::Current().random().Range(5, 12));
}

void LeaderBoardScore::Update() {
  if (!isBot) {
    if (auto* ui = Stillfire::UIManagerIdle::instance()) Score = ui->Score;
    return;
  }
  auto* manager = Stillfire::GameManagerIdle::Instance();
  if (!manager || !manager->started || manager->gameOver) return;
  Timer_ -= engine::Process::Current().clock().deltaTime();
  if (Timer_ > 0) return;
  auto& rng = engine::Process::Current().random();
  Score += rng.Range(3, 11);
  Timer_ = static_cast<float>(rng.Range(5, 10));
}
