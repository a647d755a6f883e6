#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Tidebrawl {

// The Brawl match clock: the remote round time ("GamePlayTime", 30 s) counted down in whole
// seconds from the match start. The first step runs at once (the clock reads 29); the step after
// 0 ends the match as a win (TimeOver), 30 s after the start. It stops when the match ends.
class RoundTimer : public engine::Behaviour {
 public:
  static constexpr int kDefaultRoundSeconds = 30;
  int totalTime = 0;  // seconds left as the clock shows them
  bool running = false;
  // Raised on every step with the seconds left.
  std::vector<std::function<void(int)>> onTick;

  void Begin();
  void Stop();
  // "00:" followed by the seconds, two digits (the HUD's clock text).
  static std::string GetClockTimeString(int seconds);

 private:
  engine::Routine Run();
  bool matchOver() const;
  int routine_ = 0;
};

}  // namespace Tidebrawl
