#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Reefgulp {

// A marker on the screen for a world target (a bot shark): it sits where the target is seen and
// sticks to the edge of its area (its parent's rect, the screen less the HUD's bars) while the
// target is off screen, with the distance from the player in metres ("23m"). A target behind the
// camera is pinned to the side opposite to where it projects, as it would be seen turning round.
class MissionWaypoints : public engine::Behaviour {
 public:
  engine::Handle<engine::RectTransform> img;  // the marker, a child of a full-screen rect
  engine::Handle<engine::Transform> target;
  engine::Handle<engine::Text> meter;
  engine::Vector3 offset;                     // added to the target's position
  engine::Handle<engine::GameObject> player;  // the distance is measured from it

  void LateUpdate() override;

  // Where the marker goes for a target seen at `screen` (x, y in screen units, z the depth):
  // kept inside the area by half the marker's size; a target behind the eye is pinned to the left
  // or right edge, opposite to its projected side.
  static engine::Vector2 Place(engine::Vector3 screen, bool behind, engine::Vector2 half,
                               engine::Rect area);

 private:
  engine::Camera* Eye();
  engine::Handle<engine::Camera> eye_;
  int shownMetres_ = -1;
  engine::Vector2 screenSeen_{-1, -1};
  engine::Rect area_;
};

}  // namespace Reefgulp
