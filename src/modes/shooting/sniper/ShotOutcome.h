#pragma once

namespace Longsight {

// What the shot ray met.
enum class ShotHit {
  Nothing,   // no collider within 1000 units
  Mine,      // a collider tagged "Mine" carrying a mine
  Creature,  // a collider inside a target
  Scenery,   // any other collider
};

// How the shot plays out.
enum class ShotKind {
  Miss,          // the miss bullet, the scope drops at once and every target hears it
  MineShot,      // slow motion, the mine goes off 0.9 s of game time after the shot
  CreatureShot,  // slow motion, the creature's result when the bullet arrives
};

// The Sniper shot's rules: what it becomes, and the timings of its slow motion.
class ShotOutcome {
 public:
  static constexpr float kRayLength = 1000;
  static constexpr float kSlowMotionScale = 0.2f;
  static constexpr float kFlightPause = 0.1f;        // game time before the bullet moves
  static constexpr float kFlightSeconds = 1;         // game time of the bullet's move
  static constexpr float kMineDetonation = 0.9f;     // game time from the shot to the blast
  static constexpr float kMissFlightSeconds = 0.5f;  // the miss bullet, to 50 x forward
  static constexpr float kMissFlightDistance = 50;
  static constexpr float kHitDamage = 1;  // head or body alike

  // A shot into the scenery counts as a miss, so it is never a free, silent shot that leaves the
  // scope button hidden.
  static ShotKind Resolve(ShotHit hit);
  // The pop-up's text key: a head collider ("PlayerShark") is a head shot.
  static const char* HitTextKey(bool headCollider) {
    return headCollider ? "Head Shot" : "Body Shot";
  }
};

}  // namespace Longsight
