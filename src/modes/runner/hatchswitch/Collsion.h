#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenTypes.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Beatlaw {

// The finale of the creature-swap game: at the finish line steering stops, the heroes slow down
// and stop, the player charges the final shot by tapping for four seconds (the charge drains
// while it is held), the heroes fire it, and the boss is knocked back through the walls as far as
// the charge says. The knock-back runs once, however many shots arrive.
class Collsion : public engine::Behaviour {
 public:
  static constexpr float kTapStep = 0.176f;
  // The charge drains by 0.0075 a frame at 60 frames a second, whatever the frame rate.
  static constexpr float kDrainPerSecond = 0.45f;
  static constexpr float kTapSeconds = 4;
  static constexpr float kResultAfter = 5;

  struct KnockBack {
    std::string word;
    float DistanceZ;
    float seconds;
  };
  // How far the boss flies for a charge.
  static KnockBack KnockBackFor(float charge);

  static Collsion* Instance();

  engine::Handle<engine::Transform> Target;
  engine::Handle<engine::Transform> Hero1, Hero2, Hero1Model, Hero2Model;
  engine::Vector3 H1start, H2Start;
  engine::Handle<engine::GameObject> Boss1;
  engine::Handle<engine::Transform> Sphere, Sphere1;
  engine::Handle<engine::Transform> ShootPos, ShootPos1;
  std::function<engine::GameObject&()> FinalShootProjectile, FinalShootProjectile1;
  engine::Handle<engine::GameObject> EvolveVFX1, EvolveVFX2;
  float DistanceZ = 0;
  engine::Ease ease = engine::Ease::OutCubic;
  bool StartTapRoutine = false;
  int bossRoutines = 0;
  std::string lastWord;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The finish line's timeline (also what the trigger starts).
  void FinishLine();
  // One press of the tap phase; false when the charge is full or the phase is over.
  bool Tap();
  void FinalShoot();
  // A shot reached the boss: the camera rides with it as it is knocked back (once).
  void ShootBossRoutine();
  bool finished() const { return finished_; }

 private:
  void StopRountine();
  void TapFastOff();
  void KnockBackNow();
  static void Shake(float strength);
  bool finished_ = false;
};

}  // namespace Beatlaw
