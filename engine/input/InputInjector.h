#pragma once

#include <deque>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class Input;

// Scripted gestures played into Input over the next frames, one gesture after the other: a tap is a
// press in one frame and the release in the next; a drag presses at `from`, moves each frame along
// the line for `duration` seconds of unscaled time, then releases at `to`. Used by the test host
// and by the app's input scripts (through Input::injector()).
class InputInjector {
 public:
  void TapAt(Vector2 point, int pointerId = 0);
  void Drag(Vector2 from, Vector2 to, float duration, int pointerId = 0);
  // A quick stroke (0.1 s by default) that the gesture detector reads as a swipe.
  void Swipe(Vector2 from, Vector2 to, float duration = 0.1f, int pointerId = 0);
  // Presses at `point` and releases after `seconds`.
  void Hold(Vector2 point, float seconds, int pointerId = 0);
  void Key(KeyCode key);
  void Type(std::string utf8Text);

  bool idle() const { return queue_.empty(); }
  void Clear() { queue_.clear(); }

  // Called by Input at the start of each frame, before it reads its event queue.
  void Feed(Input& input, double now);

 private:
  enum class Kind { Stroke, Key, Text };
  struct Gesture {
    Kind kind = Kind::Stroke;
    int pointerId = 0;
    Vector2 from, to;
    float duration = 0;
    bool release = true;
    KeyCode key = KeyCode::None;
    std::string text;
    // progress
    int stage = 0;  // 0 not started, 1 pressed, 2 released
    double startTime = 0;
  };
  // Returns true when the gesture has finished.
  static bool Play(Gesture& g, Input& input, double now);
  std::deque<Gesture> queue_;
};

}  // namespace engine
