#pragma once

#include <chrono>

namespace engine {

// What the game may set about the running application itself: the frame rate the window host
// keeps to. Headless runs step fixed simulated frames and ignore it. One per run:
// Application::Current().
class Application {
 public:
  // The window host's pace when the game sets none.
  static constexpr int kDefaultFrameRate = 60;

  static Application& Current();

  // Frames a second the window host aims at; 0 or less leaves the host's default.
  int targetFrameRate = -1;

  // How long one frame of the window host lasts at least (work and wait together) for a target
  // frame rate: 1 s / rate, the default rate's frame when none is set.
  static std::chrono::microseconds FrameBudget(int targetFrameRate);
  std::chrono::microseconds FrameBudget() const { return FrameBudget(targetFrameRate); }
};

}  // namespace engine
