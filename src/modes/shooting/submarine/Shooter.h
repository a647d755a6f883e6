#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace Dunetrail {

// The player's gun: while the finger is down it fires once per second along the muzzle's left
// (its negative right axis); every third hit on the enemy costs it one point of health and one
// break-away part. The first touch also starts the chase.
class Shooter : public engine::Behaviour {
 public:
  enum class WeaponType {
    MachineGun = 0,
    FlameThrower = 1,
    WaveGun = 2,
    LaserGun = 3,
    LaserBeam = 4
  };
  static constexpr float kRange = 20.0f;
  static constexpr int kHitsPerPoint = 3;
  static constexpr float kFavouriteChance = 0.7f;

  engine::Handle<engine::Transform> muzzle;
  std::uint32_t whatIsEnemy = 0;
  std::vector<engine::Handle<engine::GameObject>> weapons;
  // The sound of each weapon, in the order of `weapons`, played on the gun's own audio source.
  std::vector<std::shared_ptr<engine::AudioClip>> weaponsSFX;
  int weaponIndex = 0;
  int randomIndex = 0;
  float fireRate = 1.0f;
  double nextFire = 0;

  void FireWeapon(int index, bool fire);
  void SwitchWeapon(int index);
  void SwitcRandomhWeapon();
  // Hits left before the enemy loses a point.
  int hitsLeft() const { return bodyPartHeath_; }

  void Start() override;
  void Update() override;

 private:
  bool IsPointerOverUIObject() const;
  void Shoot();

  int bodyPartHeath_ = kHitsPerPoint;
  std::size_t index_ = 0;
  bool isFiring_ = false;
  bool firstTime_ = true;
};

}  // namespace Dunetrail
