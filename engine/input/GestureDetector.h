#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

struct TapGesture {
  int fingerId = 0;
  Vector2 position;
  int count = 1;  // 2 for a double tap, 3 for a triple ...
};

enum class SwipeDirection { None, Left, Right, Up, Down };

struct SwipeGesture {
  int fingerId = 0;
  Vector2 start;
  Vector2 end;
  SwipeDirection direction = SwipeDirection::None;
  float speed = 0;     // screen units per second, over the whole stroke
  float duration = 0;  // seconds
  Vector2 delta() const { return end - start; }
};

// Turns finished touches into taps (short and still), double taps and swipes (long and quick).
// Input feeds it; the recognised gestures of a frame are read through Input.
class GestureDetector {
 public:
  struct Settings {
    float maxTapSeconds = 0.3f;
    float maxTapDistance = 20.0f;
    float doubleTapSeconds = 0.3f;  // from the end of one tap to the end of the next
    float doubleTapDistance = 60.0f;
    float minSwipeDistance = 80.0f;
    float minSwipeSpeed = 200.0f;
  };
  Settings settings;

  void BeginFrame();
  // The tap count a touch that begins now would continue (1 when it starts a new series).
  int TapCountAt(Vector2 position, double now) const;
  void OnTouchEnded(const Touch& touch, double now);

  const std::vector<TapGesture>& taps() const { return taps_; }
  const std::vector<SwipeGesture>& swipes() const { return swipes_; }

  static SwipeDirection DirectionOf(Vector2 delta);

 private:
  std::vector<TapGesture> taps_;
  std::vector<SwipeGesture> swipes_;
  bool hasLastTap_ = false;
  double lastTapTime_ = 0;
  Vector2 lastTapPosition_;
  int lastTapCount_ = 0;
};

}  // namespace engine
