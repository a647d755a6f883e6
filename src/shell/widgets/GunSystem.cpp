/*
 * Turns mouse and R key input into raycast shots, gated by the ready and reloading flags and the
 * bullets left. Update starts a tap, Shoot fires one bullet and schedules both the cooldown and
 * the tap's next bullet, and Reload refills the magazine when its wait ends.
 */
#include "src/shell/widgets/GunSystem.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void GunSystem::Awake() {
  bulletsLeft_ = magazineSize;
  readyToShoot_ = true;
}

void GunSystem::Update() {
  const auto& input = engine::Process::Current().Get<engine::Input>();
  shooting_ = allowButtonHold ? input.GetMouseButton(0) : input.GetMouseButtonDown(0);
  // Comes before the firing test, so a reload started here blocks a shot in the same frame.
  if (input.GetKeyDown(engine::KeyCode::R) && bulletsLeft_ < magazineSize && !reloading_) Reload();
  if (readyToShoot_ && shooting_ && !reloading_ && bulletsLeft_ > 0) {
    spdlog::info("shoot");
    bulletsShot_ = bulletsPerTap;
    Shoot();
  }
}

void GunSystem::Shoot() {
  readyToShoot_ = false;
  // Without a camera no ray is cast, but the bullet is still spent and the cooldown still runs.
  if (engine::GameObject* camera = fpsCam.get()) {
    auto& random = engine::Process::Current().random();
    const float x = random.Range(-spread, spread);
    const float y = random.Range(-spread, spread);
    const engine::Transform& view = camera->transform();
    const engine::Vector3 direction = view.forward() + engine::Vector3{x, y, 0};
    if (auto hit = engine::Physics::Raycast(view.position(), direction, range, whatIsEnemy))
      spdlog::info("{}", hit->collider->gameObject().name());
  }
  --bulletsLeft_;
  --bulletsShot_;
  StartCoroutine(After(timeBetweenShooting, [this] { ResetShot(); }));
  // bulletsShot_ counts the bullets still to fire: a tap of 3 goes 2, 1, 0 and schedules two
  // further calls. An empty magazine ends the tap early.
  if (bulletsShot_ > 0 && bulletsLeft_ > 0)
    StartCoroutine(After(timeBetweenShots, [this] { Shoot(); }));
}

void GunSystem::Reload() {
  reloading_ = true;
  StartCoroutine(After(reloadTime, [this] {
    bulletsLeft_ = magazineSize;
    reloading_ = false;
  }));
}

// The action is taken by value so that the coroutine keeps its own copy across the wait.
engine::Routine GunSystem::After(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  action();
}
