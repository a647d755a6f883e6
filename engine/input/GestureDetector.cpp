/*
 * Sorts each finished touch into tap, swipe or neither by its duration and straight distance. The
 * results last until BeginFrame, but the last tap is remembered across frames so a series can
 * build up, whichever finger makes it.
 */
#include "engine/input/GestureDetector.h"

#include <cmath>

namespace engine {

void GestureDetector::BeginFrame() {
  taps_.clear();
  swipes_.clear();
}

int GestureDetector::TapCountAt(Vector2 position, double now) const {
  if (!hasLastTap_) return 1;
  // Each tap is compared with the one before: nearby taps ending at 1.0, 1.2 and 1.4 s count 1, 2
  // and 3.
  bool quick = now - lastTapTime_ <= settings.doubleTapSeconds;
  bool near = Vector2::Distance(position, lastTapPosition_) <= settings.doubleTapDistance;
  return quick && near ? lastTapCount_ + 1 : 1;
}

SwipeDirection GestureDetector::DirectionOf(Vector2 d) {
  if (d.x == 0 && d.y == 0) return SwipeDirection::None;
  // A tie counts as horizontal: (50, 50) is Right.
  if (std::fabs(d.x) >= std::fabs(d.y))
    return d.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  return d.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void GestureDetector::OnTouchEnded(const Touch& touch, double now) {
  if (touch.phase == TouchPhase::Canceled) return;
  float duration = static_cast<float>(now - touch.startTime);
  Vector2 delta = touch.position - touch.startPosition;
  float distance = delta.magnitude();
  // The small margin keeps a touch of exactly the limit a tap despite rounding.
  if (duration <= settings.maxTapSeconds + 1e-4f && distance <= settings.maxTapDistance) {
    int count = TapCountAt(touch.position, now);
    taps_.push_back({touch.fingerId, touch.position, count});
    hasLastTap_ = true;
    lastTapTime_ = now;
    lastTapPosition_ = touch.position;
    lastTapCount_ = count;
    return;
  }
  // The floor prevents division by zero. By default 100 units in 0.4 s (250 per second) is a
  // swipe; in 0.6 s (about 167) it is nothing.
  float speed = distance / std::max(duration, 1e-3f);
  if (distance >= settings.minSwipeDistance && speed >= settings.minSwipeSpeed)
    swipes_.push_back(
        {touch.fingerId, touch.startPosition, touch.position, DirectionOf(delta), speed, duration});
}

}  // namespace engine
