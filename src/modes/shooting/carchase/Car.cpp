/*
 * Drives a car forward every frame, steers those that aren't the player's towards the player and
 * settles contact damage and death. The game manager's `playerObject` decides which role a car
 * has. `Steer` picks a turn direction and `Rotate` carries it out on the body, the drifting
 * visual, the chassis and the wheels. `hurtDelayCount` is shared between the contact handler,
 * which starts it, and `Update`, which runs it down and blinks the car meanwhile. `dead_` closes
 * the damage path, while a dying enemy may go on driving for a moment.
 */
#include "src/modes/shooting/carchase/Car.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/carchase/GameManager.h"
#include "src/modes/shooting/carchase/Obstacle.h"

namespace Roadrush {

namespace {

float Dt() {
  return engine::Process::Current().clock().deltaTime();
}

// Goes the fraction `t` of the shortest way round: from 350 to 10 at 0.5 it adds 10 and gives 360,
// not 180. The clamp keeps a long frame from overshooting.
float TowardAngle(float from, float to, float t) {
  return from + engine::Mathf::DeltaAngle(from, to) * engine::Mathf::Clamp(t, 0.0f, 1.0f);
}

bool IsCarOrObstacle(const std::optional<engine::RaycastHit>& hit) {
  if (!hit || !hit->collider) return false;
  engine::GameObject& obj = hit->collider->gameObject();
  // The collider may sit on a child, so the parents are searched too; a hit on anything else, such
  // as plain ground, doesn't make the car swerve.
  return obj.GetComponentInParent<Obstacle>() || obj.GetComponentInParent<Car>();
}

}  // namespace

Car* Car::TargetPlayer() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->playerObject.get() : nullptr;
}

bool Car::IsPlayer() const {
  return TargetPlayer() == this;
}

int Car::ChaseAngle(const engine::Vector3& forward, const engine::Vector3& targetDirection,
                    const engine::Vector3& up) {
  // The cross product of up and forward points to the car's right. Facing (0, 0, 1) with a target
  // at x = 2 the result is 2, so the car turns by 1. A target exactly ahead or exactly behind
  // gives 0.
  const float side = engine::Vector3::Dot(engine::Vector3::Cross(up, forward), targetDirection);
  if (side > 0) return 1;
  if (side < 0) return -1;
  return 0;
}

void Car::Start() {
  if (!IsPlayer()) {
    auto& rng = engine::Process::Current().random();
    // Individual angles and speeds keep the chasing cars from moving in step.
    chaseAngle = rng.Range(chaseAngleMin, chaseAngleMax);
    speed += rng.Range(0.0f, speedVariation);
  }
  // The maximum must be taken before `ChangeHealth`, which caps health at it. The call with 0 at
  // the end harms nothing and makes the player's health appear on the display.
  healthMax = health;
  if (auto* mesh = gameObject().GetComponentInChildren<engine::MeshView>())
    baseColor_ = mesh->color;
  FaceGround();
  ChangeHealth(0);
}

void Car::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->gameStarted) return;
  transform().Translate(transform().forward() * (speed * Dt()), true);
  // Once health is gone the target is no longer refreshed, so the point set by `DelayedDie` stays
  // in force.
  if (health > 0)
    if (Car* player = TargetPlayer()) targetPosition = player->transform().position();
  if (!IsPlayer()) Steer();
  if (hurtDelayCount > 0 && !dead_) {
    hurtDelayCount -= Dt();
    Blink();
  } else if (flashing_) {
    flashing_ = false;
    if (auto* mesh = gameObject().GetComponentInChildren<engine::MeshView>())
      mesh->color = baseColor_;
  }
}

void Car::Steer() {
  const engine::Vector3 at = transform().position() + engine::Vector3{0, 0.2f, 0};
  const engine::Vector3 forward = transform().forward();
  // Despite its name, `detectAngle` is used as a width: the two parallel rays start half of it to
  // the right and left of the car.
  const engine::Vector3 side = transform().right() * (detectAngle * 0.5f);
  // An obstacle on the right turns the car left and one on the left turns it right. The right side
  // is tested first, so with both blocked the car goes left. Avoiding takes precedence over
  // chasing.
  if (avoidObstacles &&
      IsCarOrObstacle(engine::Physics::Raycast(at + side, forward, detectDistance)))
    return Rotate(-1);
  if (avoidObstacles &&
      IsCarOrObstacle(engine::Physics::Raycast(at - side, forward, detectDistance)))
    return Rotate(1);
  engine::Vector3 toTarget = targetPosition - transform().position();
  toTarget.y = 0;
  // A target at the car's own position has no direction to normalize, so the car drives straight
  // on.
  if (toTarget.magnitude() < 1e-4f) return Rotate(0);
  // Rounding can push the product of two unit vectors just past 1, where `acos` would return NaN.
  const float cosine = engine::Mathf::Clamp(
      engine::Vector3::Dot(forward.normalized(), toTarget.normalized()), -1.0f, 1.0f);
  const float angle = std::acos(cosine) * 180.0f / 3.14159265f;
  // `chaseAngle` is a dead zone that stops the car from twitching around its course: with a value
  // of 10, a target 25 degrees to the right turns it and one 6 degrees off doesn't.
  Rotate(angle > chaseAngle ? static_cast<float>(ChaseAngle(forward, toTarget, {0, 1, 0})) : 0.0f);
}

void Car::Blink() {
  // Odd tenths of the remaining hurt time show the flash colour: the car blinks every 0.1 s.
  const long tenths = std::lrint(hurtDelayCount * kBlinkSteps);
  flashing_ = tenths % 2 != 0;
  if (auto* mesh = gameObject().GetComponentInChildren<engine::MeshView>())
    mesh->color = flashing_ ? hurtFlashColor : baseColor_;
}

// `d` gives the direction, negative for left and positive for right. It has to be called with 0 as
// well, because that is what straightens the visual and the chassis and keeps the wheels rolling.
void Car::Rotate(float d) {
  const float dt = Dt();
  auto* animator = gameObject().GetComponentInChildren<engine::Animator>();
  if (d != 0) {
    transform().Rotate({0, rotateSpeed * d * dt, 0}, true);
    const double t = engine::Process::Current().clock().time();
    // The swing fades with the remaining hurt time: 0.5 s left gives up to 25 degrees either way,
    // and none once the count is at 0.
    const float wobble = std::sin(50.0f * static_cast<float>(t)) * hurtDelayCount * 50.0f;
    if (auto* v = visual.get())
      v->setLocalEulerAngles(
          {rightAngle, TowardAngle(v->localEulerAngles().y, driftAngle * d + wobble, dt), 0});
    if (auto* c = chassis.get())
      c->setLocalEulerAngles({0, 0, TowardAngle(c->localEulerAngles().z, leanAngle * d, dt)});
    if (animator) animator->SetBool("Skid", true), animator->SetBool("Move", false);
  } else {
    if (auto* v = visual.get())
      v->setLocalEulerAngles({0, TowardAngle(v->localEulerAngles().y, 0, 5 * dt), 0});
    if (auto* c = chassis.get())
      c->setLocalEulerAngles({0, 0, TowardAngle(c->localEulerAngles().z, 0, 5 * dt)});
    if (animator) animator->SetBool("Skid", false), animator->SetBool("Move", true);
  }
  for (std::size_t i = 0; i < wheels.size(); ++i)
    if (auto* w = wheels[i].get()) {
      // The steering wheels must come first in `wheels`; the rest only roll. Their x angle is read
      // back, so steering doesn't wipe out the roll.
      if (static_cast<int>(i) < frontWheels)
        w->setLocalEulerAngles(
            {w->localEulerAngles().x,
             TowardAngle(w->localEulerAngles().y, driftAngle * d, (d != 0 ? 10 : 5) * dt), 0});
      w->Rotate({dt * speed * (d != 0 ? 20.0f : 30.0f), 0, 0});
    }
}

void Car::FaceGround() {
  const std::uint32_t ground = GameManager::Instance() ? GameManager::Instance()->groundLayer : 0;
  if (!ground) return;
  // The ground is sampled one unit ahead of the car, so aiming the visual at that point tips its
  // nose along the slope.
  const engine::Vector3 ahead = transform().position() + transform().forward();
  auto hit = engine::Physics::Raycast(ahead + engine::Vector3{0, 5, 0}, engine::Vector3::down(),
                                      100, ground);
  if (hit && visual.get()) visual.get()->LookAt(hit->point);
}

void Car::DetectGround() {
  const std::uint32_t ground = GameManager::Instance() ? GameManager::Instance()->groundLayer : 0;
  if (!ground) return;
  engine::Vector3 at = transform().position();
  // Without ground under it the car keeps its height.
  if (auto hit = engine::Physics::Raycast(at + engine::Vector3{0, 10, 0}, engine::Vector3::down(),
                                          20, ground)) {
    at.y = hit->point.y + 0.1f;
    transform().setPosition(at);
  }
  FaceGround();
}

// Each car hits the other one, and its own hurt delay limits how often: contact that lasts deals
// damage again only after the delay has run out.
void Car::OnTriggerStay(engine::Collider& other) {
  Car* car = other.gameObject().GetComponentInParent<Car>();
  if (!car || car == this || dead_) return;
  if (hurtDelayCount > 0) return;
  hurtDelayCount = hurtDelay;
  if (health - static_cast<float>(damage) > 0) MakeEffect(hitEffect, transform().position());
  car->ChangeHealth(-static_cast<float>(damage));
}

void Car::ChangeHealth(float changeValue) {
  if (dead_) return;
  // A positive change heals, but never beyond the starting health.
  health = std::min(healthMax, health + changeValue);
  const bool player = IsPlayer();
  if (player)
    if (GameManager* manager = GameManager::Instance()) manager->ShowHealth(health, healthMax);
  // A hit on the player's car shakes the camera (in its holder, which follows the car).
  if (player && changeValue < 0)
    if (engine::Camera* camera = engine::Camera::main();
        camera && !engine::DOTween::IsTweening(camera->transform()))
      engine::DOShakePosition(camera->transform(), kHitShakeSeconds, kHitShakeStrength, 10, 90,
                              true);
  if (health > 0) return;
  // The car dies once: contacts in the same step after its death change nothing (and the player's
  // car sends its game over once, so the score is paid once).
  dead_ = true;
  if (player) {
    if (GameManager* manager = GameManager::Instance())
      manager->GameOver(GameManager::kGameOverDelay);
    engine::Process::Current().clock().setTimeScale(0.5f);
    Die();
  } else if (TargetPlayer()) {
    DelayedDie();
  } else {
    Die();
  }
}

void Car::MakeEffect(const std::function<engine::GameObject&()>& effect,
                     const engine::Vector3& at) {
  if (effect) effect().transform().setPosition(at);
}

void Car::DelayedDie() {
  // `Update` keeps steering the car during the delay, now towards this fixed point, and the much
  // larger lean and drift angles make it look out of control.
  targetPosition = transform().forward() * -10.0f;
  auto& rng = engine::Process::Current().random();
  leanAngle = static_cast<float>(rng.Range(100, 300));
  driftAngle = static_cast<float>(rng.Range(100, 150));
  StartCoroutine(DieLater(rng.Range(0.0f, 0.8f)));
}

engine::Routine Car::DieLater(float delay) {
  co_await engine::WaitForSeconds(delay);
  Die();
}

void Car::Die() {
  // The effect is placed while the car's position can still be read.
  MakeEffect(deathEffect, transform().position());
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Roadrush
