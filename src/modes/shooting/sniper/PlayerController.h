#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "src/modes/shooting/sniper/PlayerHealth.h"
#include "src/modes/shooting/sniper/ScopeHold.h"
#include "src/modes/shooting/sniper/ShotOutcome.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace engine
class DBProductInfo;

namespace Longsight {

class Animal;
class Mine;
class WeaponUI;

// The Sniper's player: the lookout that turns with the finger, looks through the scope and fires
// one shot at a time; its creature stands at the lookout and is the gun. The targets' bullets hurt
// it; health 0 fails the attempt.
class PlayerController : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr float scopedInFOV = 15;
  static constexpr float scopedInZoomedFOV = 33;
  static constexpr float normalFOV = 60;
  static constexpr float kFovSeconds = 0.5f;

  ObjectRef mainCamera;    // the aiming camera, a child of the lookout
  ObjectRef playerCamera;  // hidden while the scope is up
  ObjectRef playerHolder;  // parent of the creature model
  ObjectRef playerGameobject;
  ObjectRef bombButton;  // the rewarded bomb button
  ObjectRef caustic;     // the light play hidden during a shot
  engine::Handle<engine::Transform> firePoint;
  engine::Handle<WeaponUI> weaponUI;
  std::shared_ptr<DBProductInfo> productInfo;
  ObjectRef NVeffect;  // the night-vision tint through the scope, on night missions
  bool nvIsOnSettings = true;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Puts the player's creature at the lookout (a trial creature for a trial's two loads).
  void LoadPlayer();
  void Shoot();
  void ZoomIn(float value);
  void TakeDamage(float damageAmount);
  void BombRewardSetActive(bool active);
  void VictoryCinematics();
  void ScopedIn();
  void CancelFire();

  float health() const { return health_.health(); }
  PlayerHealth& playerHealth() { return health_; }
  const ScopeHold& scope() const { return scope_; }
  ScopeHold& scope() { return scope_; }
  bool shotInFlight() const { return shotInFlight_; }
  // The target the aim ray meets now (null when none).
  Animal* AimedAnimal() const;
  engine::Camera* camera() const;

 private:
  void ReadTouch();
  void ApplyAim();
  void UpdateAimLabel();
  void ScopedOut();
  // The night-vision tint on or off (only while the setting allows it).
  void SetNightVision(bool on);
  void Fire();
  void Miss();
  void SlowMotionShot(const engine::Vector3& point, Animal* animal, Mine* mine, bool headShot);
  void CompleteShot();
  void TweenFov(float to, bool clearZoom);
  void Failure();
  void ShowModel(bool shown);
  engine::Vector3 MuzzlePosition() const;

  PlayerHealth health_;
  ScopeHold scope_;
  engine::Handle<Animal> aimedLast_;
  ObjectRef bullet_;
  bool shotInFlight_ = false;
  bool subscribed_ = false;
  bool touchOnUi_ = false;
};

}  // namespace Longsight
