#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Reefgulp {

// The floating joystick: where a finger goes down on its area the background shows, and the
// drag from that point is the input, its length relative to the background's radius (at most 1).
// Direction 0 keeps the horizontal part only, 1 the vertical part only, any other value both.
class FloatingJoystick : public engine::Behaviour,
                         public engine::IPointerDownHandler,
                         public engine::IDragHandler,
                         public engine::IPointerUpHandler {
 public:
  int JoystickDirection = 2;
  engine::Handle<engine::RectTransform> Background, Handle;
  float HandleLimit = 1.0f;
  engine::Vector2 input;
  engine::Vector2 JoyPosition;  // where the finger went down (screen units)

  float Horizontal() const { return input.x; }
  float Vertical() const { return input.y; }

  void Start() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  // The input of a drag `v` on a background of radius `radius`.
  static engine::Vector2 Map(engine::Vector2 v, float radius, int direction);

 private:
  float Radius() const;
};

}  // namespace Reefgulp
