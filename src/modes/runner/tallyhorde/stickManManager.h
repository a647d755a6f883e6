#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

// One member of the crowd: it dies on a spike, dies with the enemy member it touches (one point),
// jumps on a jump pad and completes the level when it reaches the boss.
class stickManManager : public engine::Behaviour {
 public:
  static constexpr float kJumpSeconds = 1.0f;
  static constexpr float kJumpHeight = 1.0f;

  // The splash left where a member dies.
  std::function<void(const engine::Vector3& at)> blood;

  static void PopSound();
  void OnTriggerEnter(engine::Collider& other) override;
  bool gone() const { return gone_; }
  bool jumping() const { return jumping_; }
  // Walks the member to its place in the formation (in the crowd's frame).
  void MoveTo(const engine::Vector3& place, float seconds);

 private:
  // Takes the member out of play at once: its collider meets nothing more in this step.
  void Die();
  void FightEnemy(engine::Collider& enemy);
  void Jump();
  bool gone_ = false;
  bool jumping_ = false;
  engine::Tween move_, jump_;
};
