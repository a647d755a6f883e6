/*
 * Turns touches on a UI area into a movement vector and keeps the joystick's graphics in step with
 * it. A press records the origin and shows the background there, drags go through Map to set input
 * and move the handle, and a release hides the background and resets input.
 */
#include "src/modes/arena/breach/screens/FloatingJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Reefgulp {

// With radius 100, a drag of (30, 40) gives (0.3, 0.4) and one of (300, 400) gives (0.6, 0.8). The
// unwanted axis is dropped after the length limit, so in direction 0 the latter gives 0.6, not 1.
engine::Vector2 FloatingJoystick::Map(engine::Vector2 v, float radius, int direction) {
  engine::Vector2 out;
  // Keeps the division below from a zero radius, which Radius returns without a background.
  if (radius <= 0) return out;
  out = v.magnitude() > radius ? v.normalized() : v / radius;
  if (direction == 0) out.y = 0;
  if (direction == 1) out.x = 0;
  return out;
}

float FloatingJoystick::Radius() const {
  auto* bg = Background.get();
  return bg ? bg->screenRect().width * 0.5f : 0.0f;
}

void FloatingJoystick::Start() {
  if (auto* bg = Background.get()) bg->gameObject().SetActive(false);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& data) {
  auto* bg = Background.get();
  if (!bg) return;
  bg->gameObject().SetActive(true);
  JoyPosition = data.position;
  // The origin was just set to this position, so the drag is zero and clears any earlier input.
  OnDrag(data);
  // The background centred on the touch, in its parent's units (the canvas matches the screen).
  const engine::Rect own = engine::RectTransform::Of(gameObject()).screenRect();
  bg->setAnchoredPosition(data.position - own.center());
  if (auto* h = Handle.get()) h->setAnchoredPosition({});
}

void FloatingJoystick::OnDrag(engine::PointerEventData& data) {
  input = Map(data.position - JoyPosition, Radius(), JoystickDirection);
  auto* bg = Background.get();
  if (auto* h = Handle.get(); h && bg) {
    const engine::Vector2 size = bg->sizeDelta();
    h->setAnchoredPosition(
        {input.x * size.x / 2 * HandleLimit, input.y * size.y / 2 * HandleLimit});
  }
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (auto* bg = Background.get()) bg->gameObject().SetActive(false);
  input = {};
  if (auto* h = Handle.get()) h->setAnchoredPosition({});
}

}  // namespace Reefgulp
