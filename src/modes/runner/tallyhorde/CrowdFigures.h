#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The figures of the crowd runner: the crowd's members (blue), the enemy members (red), the boss
// and the splash a member leaves where it dies; and the physics layers they meet on.
class CrowdFigures {
 public:
  static constexpr int kCrowdLayer = 24;   // the crowd object itself
  static constexpr int kMemberLayer = 25;  // its members
  static constexpr int kEnemyLayer = 26;   // enemy members and the boss
  static constexpr float kMemberRadius = 0.14f;

  // Members meet road pieces and enemies, never each other; the crowd object meets road pieces.
  static void SetUpLayers();
  static engine::GameObject& Member(engine::Transform& parent);
  static engine::GameObject& EnemyMember(engine::Transform& parent);
  static engine::GameObject& Boss(engine::Transform& parent);
  static void Blood(const engine::Vector3& at);
};
