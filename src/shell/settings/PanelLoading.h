#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// An endlessly spinning loading indicator: its inner circle turns to endRotation in 1 s, on to
// twice endRotation in 1 s, snaps back to no rotation, and does it again, without end.
class PanelLoading : public engine::Behaviour {
 public:
  // A spinner under parent (a ring of dots turning about the y axis by default).
  static engine::GameObject& Build(engine::Transform* parent);

  engine::Handle<engine::GameObject> innerProgressionCircle;  // the object that spins
  engine::Sequence progressSequence;                          // the running animation
  engine::Vector3 endRotation{0, 180, 0};                     // local Euler angles

  void Start() override;
  void OnDestroy() override;
  void PlayProgressTween();
};
