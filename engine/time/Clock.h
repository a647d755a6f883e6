#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

// Engine time of one run: frame time, fixed step, time scale, scaled and unscaled totals, and the wall
// clock. In headless runs the clock is simulated: it moves only when the host steps a frame. The wall
// clock (Unix seconds) is injectable so that day-based rules can be tested.
class Clock {
 public:
  explicit Clock(bool simulated, std::int64_t wallStart = 0);

  // Frame values (scaled by timeScale unless "unscaled").
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float fixedDeltaTime() const { return fixedDelta_; }
  void setFixedDeltaTime(float step) { fixedDelta_ = step > 0 ? step : fixedDelta_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::int64_t frameCount() const { return frameCount_; }
  double fixedTime() const { return fixedTime_; }
  bool simulated() const { return simulated_; }

  // Wall clock in Unix seconds: real now, or the simulated start plus unscaled game time plus any
  // offset a test added.
  std::int64_t NowUnix() const;
  double NowUnixPrecise() const;
  void SetWallClock(std::function<double()> source) { wallSource_ = std::move(source); }
  void AdvanceWallClock(double seconds) { wallOffset_ += seconds; }

  // Host side: begins a frame of unscaledDt real seconds.
  void BeginFrame(float unscaledDt);
  // Host side: the fixed steps due in this frame; each call of TakeFixedStep advances fixedTime.
  bool TakeFixedStep();

 private:
  bool simulated_;
  float deltaTime_ = 0;
  float unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float fixedDelta_ = 0.02f;
  float timeScale_ = 1.0f;
  double fixedTime_ = 0;
  std::int64_t frameCount_ = 0;
  double wallStart_ = 0;
  double wallOffset_ = 0;
  std::function<double()> wallSource_;
};

}  // namespace engine
