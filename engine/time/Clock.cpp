#include "engine/time/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
// Fixed steps at most per frame in real-time mode; a longer stall drops the backlog instead of
// spiralling (each step taking longer than the time it covers).
constexpr int kMaxCatchUpSteps = 8;
// Tolerance of the fixed-step comparison, so that float steps that add up to a frame do not lose or
// gain a step to rounding.
constexpr double kStepEpsilon = 1e-6;

double RealNowUnix() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

Clock::Clock(bool simulated, std::int64_t wallStart)
    : simulated_(simulated),
      wallStart_(wallStart != 0 ? static_cast<double>(wallStart) : RealNowUnix()) {}

double Clock::NowUnixPrecise() const {
  if (wallSource_) return wallSource_() + wallOffset_;
  if (simulated_) return wallStart_ + unscaledTime_ + wallOffset_;
  return RealNowUnix() + wallOffset_;
}

std::int64_t Clock::NowUnix() const {
  return static_cast<std::int64_t>(std::floor(NowUnixPrecise()));
}

void Clock::BeginFrame(float unscaledDt) {
  if (!(unscaledDt > 0)) unscaledDt = 0;  // also rejects NaN
  unscaledDelta_ = unscaledDt;
  deltaTime_ = unscaledDt * timeScale_;
  unscaledTime_ += unscaledDt;
  time_ += deltaTime_;
  ++frameCount_;
  if (!simulated_) {
    double backlog = time_ - fixedTime_;
    double cap = static_cast<double>(fixedDelta_) * kMaxCatchUpSteps;
    if (backlog > cap) fixedTime_ = time_ - cap;
  }
}

bool Clock::TakeFixedStep() {
  if (fixedTime_ + fixedDelta_ > time_ + kStepEpsilon) return false;
  fixedTime_ += fixedDelta_;
  return true;
}

}  // namespace engine
