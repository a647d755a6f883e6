/*
 * Turns scripted gestures into Inject calls on Input, spread over frames. The public methods only
 * append to a queue. Each Feed call advances the front gesture by one step and removes it once
 * Play reports it finished, so the next gesture starts at the following Feed at the earliest.
 * Progress lives in the queued gesture itself, which is why Play takes it by reference.
 */
#include "engine/input/InputInjector.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

void InputInjector::TapAt(Vector2 point, int pointerId) {
  // Duration stays 0 and both ends match, so Play presses on one Feed and releases on the next.
  Gesture g;
  g.pointerId = pointerId;
  g.from = g.to = point;
  queue_.push_back(std::move(g));
}

void InputInjector::Drag(Vector2 from, Vector2 to, float duration, int pointerId) {
  Gesture g;
  g.pointerId = pointerId;
  g.from = from;
  g.to = to;
  g.duration = std::max(0.0f, duration);
  queue_.push_back(std::move(g));
}

void InputInjector::Swipe(Vector2 from, Vector2 to, float duration, int pointerId) {
  Drag(from, to, duration, pointerId);
}

void InputInjector::Hold(Vector2 point, float seconds, int pointerId) {
  Drag(point, point, seconds, pointerId);
}

void InputInjector::Key(KeyCode key) {
  Gesture g;
  g.kind = Kind::Key;
  g.key = key;
  queue_.push_back(std::move(g));
}

void InputInjector::Type(std::string utf8Text) {
  Gesture g;
  g.kind = Kind::Text;
  g.text = std::move(utf8Text);
  queue_.push_back(std::move(g));
}

bool InputInjector::Play(Gesture& g, Input& input, double now) {
  switch (g.kind) {
    case Kind::Text:
      input.InjectText(g.text);
      return true;
    case Kind::Key:
      if (g.stage == 0) {
        input.InjectKeyDown(g.key);
        g.stage = 1;
        return false;
      }
      input.InjectKeyUp(g.key);
      return true;
    case Kind::Stroke:
      break;
  }
  if (g.stage == 0) {
    input.InjectPointerDown(g.pointerId, g.from);
    g.startTime = now;
    g.stage = 1;
    return false;
  }
  // A zero duration counts as complete at once, which also avoids dividing by zero.
  float t = g.duration <= 0 ? 1.0f : static_cast<float>((now - g.startTime) / g.duration);
  if (g.stage == 1 && t < 1.0f) {
    input.InjectPointerMove(g.pointerId, Vector2::Lerp(g.from, g.to, t));
    return false;
  }
  // Taps and holds skip this step because they have no distance to cover.
  if (g.stage == 1 && !(g.from == g.to)) {
    // Reach the end point in its own frame, then release in the next.
    input.InjectPointerMove(g.pointerId, g.to);
    g.stage = 2;
    return false;
  }
  input.InjectPointerUp(g.pointerId, g.to);
  return true;
}

void InputInjector::Feed(Input& input, double now) {
  if (queue_.empty()) return;
  if (Play(queue_.front(), input, now)) queue_.pop_front();
}

}  // namespace engine
