#include "src/modes/arena/brawl/RoundTimer.h"

#include "engine/log/Log.h"
#include "src/core/TagManager.h"
#include "src/modes/arena/brawl/GameManager.h"

namespace Tidebrawl {

void RoundTimer::Begin() {
  Stop();
  totalTime = TagManager::GetGamePlayTime();
  // The remote round time as it is: a round of 0 s ends on the first step, as a time-out.
  if (totalTime <= 0) spdlog::warn("Brawl: round time {}: the round ends at once", totalTime);
  running = true;
  routine_ = StartCoroutine(Run());
}

void RoundTimer::Stop() {
  if (routine_) StopCoroutine(routine_);
  routine_ = 0;
  running = false;
}

bool RoundTimer::matchOver() const {
  auto* manager = Tidebrawl::GameManager::Instance();
  return !manager || manager->isGameOver;
}

engine::Routine RoundTimer::Run() {
  while (!matchOver()) {
    --totalTime;
    if (totalTime < 0) {
      running = false;
      routine_ = 0;  // ending the match stops the clock; this routine ends by itself
      if (auto* manager = Tidebrawl::GameManager::Instance())
        manager->GameOver(ResultType::TimeOver);
      co_return;
    }
    for (const auto& fn : std::vector<std::function<void(int)>>(onTick)) fn(totalTime);
    co_await engine::WaitForSeconds(1.0f);
  }
  running = false;
}

std::string RoundTimer::GetClockTimeString(int seconds) {
  const std::string s = std::to_string(seconds < 0 ? 0 : seconds);
  return "00:" + (seconds < 10 ? "0" + s : s);
}

}  // namespace Tidebrawl
