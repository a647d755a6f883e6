#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

// A keyboard-and-mouse shooting test: the primary button fires (held, with allowButtonHold) a tap
// of bulletsPerTap shots along the camera's view with a random spread, up to range on the layers
// whatIsEnemy, writing what it hits to the console; R reloads the magazine after reloadTime.
class GunSystem : public engine::Behaviour {
 public:
  int damage = 0;
  float timeBetweenShooting = 0;
  float spread = 0;
  float range = 0;
  float reloadTime = 0;
  float timeBetweenShots = 0;
  int magazineSize = 0;
  int bulletsPerTap = 0;
  bool allowButtonHold = false;
  engine::Handle<engine::GameObject> fpsCam;
  engine::Handle<engine::GameObject> attackPoint;
  std::uint32_t whatIsEnemy = 0;
  engine::Handle<engine::GameObject> muzzleFlash;
  engine::Handle<engine::GameObject> bulletHoleGraphic;
  float camShakeMagnitude = 0;
  float camShakeDuration = 0;
  engine::Handle<engine::GameObject> text;

  void Awake() override;
  void Update() override;

  int bulletsLeft() const { return bulletsLeft_; }
  bool reloading() const { return reloading_; }

 private:
  void Shoot();
  void ResetShot() { readyToShoot_ = true; }
  void Reload();
  engine::Routine After(float seconds, std::function<void()> action);

  int bulletsLeft_ = 0;
  int bulletsShot_ = 0;
  bool shooting_ = false;
  bool readyToShoot_ = true;
  bool reloading_ = false;
};
