#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Reefgulp {

// The evolution round's countdown. Counting starts at the first touch; each 1 s step takes a
// second off, the first one at once, so a round of D seconds ends D - 1 s after the touch, on the
// step that reaches 0. The last 10 seconds show a large warning figure and a clock that blinks red
// on even seconds; a time bonus that lifts the clock above 10 ends the warning until it falls to
// 10 again.
class TimeCounter : public engine::Behaviour {
 public:
  static constexpr int kCreatedTotalTime = 30;
  static constexpr int kWarningSeconds = 10;

  int totalTime = kCreatedTotalTime;
  engine::Handle<engine::GameObject> timerObj;
  engine::Handle<engine::Text> txtTimeCounter, txtWarningTimeCounter, txtTimeOver;
  std::vector<std::function<void()>> onTimerEnd, onWarningTimeStart, onWarningTimeStop;
  bool isTimeCounterEnable = true;
  bool isWarningTimeStarted = false;

  void Start() override;
  // Shows the clock and starts counting.
  void OnGameStart();
  // Adds seconds at once, with a pulse of the timer.
  void IncreaseTime(int value);
  // Stops counting for good: no further step and no time-over.
  void StopCounting();

  // "00:" followed by the seconds, two digits below 10.
  static std::string GetClockTimeString(int seconds);

 private:
  engine::Routine UpdateTimeCounter();
  // One step; false when counting is over.
  bool Step();
  void EndOfTime();
  void ShowWarning(bool show);
  static void Raise(const std::vector<std::function<void()>>& listeners);
  int routine_ = 0;
};

}  // namespace Reefgulp
