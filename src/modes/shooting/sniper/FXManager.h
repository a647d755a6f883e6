#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// The Sniper scene's effects: the burst where a shot hits, the burst where a creature or the
// player dies, the stars of the offers, and the bullets the creatures and the lookout fire.
class FXManager : public engine::Behaviour {
 public:
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;
  enum class Effect { Fire, Death, Star };

  Template fireEffect, deathEffect, starFxPrefab;

  // An effect at a world position, destroyed after `seconds`; null when the scene has none.
  static engine::GameObject* Spawn(Effect effect, const engine::Vector3& position, float seconds);
  // A bullet of a weapon ("101" to "105") at a transform's position and rotation.
  static engine::GameObject& Bullet(const std::string& weaponId, const engine::Transform& at,
                                    bool shotMissed);
  static engine::GameObject& EnemyBullet(const std::string& weaponId, const engine::Transform& at) {
    return Bullet(weaponId, at, true);
  }
  // Destroys the object after `seconds` of game time (nothing when it is gone by then).
  static void DestroyAfter(engine::GameObject& obj, float seconds);
  // The effect templates of the scene: coloured bursts.
  void MakeTemplates();
};

}  // namespace Longsight
