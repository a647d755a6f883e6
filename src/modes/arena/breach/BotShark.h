#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Reefgulp {

// A shark placed in the scene (the cruiser, the hunter): it bites and swallows the small fish and
// birds it meets, at any time. Die() kills it once: its movers stop, it rolls over and sinks, and
// it meets nothing any more.
class BotShark : public engine::Behaviour {
 public:
  static constexpr float kRollSeconds = 0.3f;

  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::GameObject> deathFx;  // shown where it died
  bool isDead = false;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Attack();
  void Die();
};

}  // namespace Reefgulp
