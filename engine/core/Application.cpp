/*
 * Finds the run's application settings and turns a frame rate into a time per frame.
 */
#include "engine/core/Application.h"

#include "engine/core/Process.h"

namespace engine {

Application& Application::Current() {
  return Process::Current().Get<Application>();
}

std::chrono::microseconds Application::FrameBudget(int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate;
  // Whole microseconds, rounded down: 60 gives 16666.
  return std::chrono::microseconds(1'000'000 / rate);
}

}  // namespace engine
