#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

// A frame-time read-out: the unscaled frame time, smoothed (s += (frame - s) x 0.1), shown as
// "12.3 ms (81 fps)" in bold yellow at the top of the screen, on the label set on it.
class FPSDisplay : public engine::Behaviour {
 public:
  engine::Handle<engine::Text> label;

  void Update() override;

  const std::string& text() const { return text_; }
  // The read-out of a smoothed frame time in seconds.
  static std::string Format(float seconds);

 private:
  float deltaTime_ = 0;
  std::string text_;
};
