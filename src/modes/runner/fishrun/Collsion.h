#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
}  // namespace engine

namespace Quakestride {

class Controller;
class GunManager;
class GameManager;
class PathFollower;

// The rules of everything the runner's creature touches: growth on plus gates, food and bitten
// swimmers, shrinking on minus gates, traps, mines and spikes, evolution by one model at every
// even level, speed from boosts, ramps and the jetpack, death on a solid wall, and the finale at
// the finish with the taps of the duel.
class Collsion : public engine::Behaviour {
 public:
  static constexpr int kLevelCap = 12;
  static constexpr float kTapClock = 0.6f;
  static constexpr float kTapDamage = 20;
  static constexpr float kBoostSpeed = 5;
  static constexpr float kRampSpeed = 1.5f;
  static constexpr float kRampSeconds = 0.6f;
  static constexpr float kRampHeight = 5.5f;

  int _collectToUpgrade = 2;
  float _speedIncreaseAmmount = 0.4f;
  float _eolSpeed = 10;
  int Index = 0;
  std::vector<engine::Handle<engine::GameObject>> EvolveModels;
  engine::Handle<Controller> c;
  engine::Handle<GunManager> _gunManager;
  engine::Handle<engine::GameObject> Laser;
  float ScaleAmoount = 0.3f;
  float timer = 0;
  bool canClick = false;
  bool hasGun = false;
  bool canGoForward = false;
  // Labels shown by the last hits ("+3", "-1"), newest last; the screen shows them.
  std::vector<std::string> popUps;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The rules, as the trigger table applies them.
  void PlusGate();
  void MinusGate();
  void MinusHit();
  void Gain();
  void GoodFood();
  void BadHit();
  void SpikeHit();
  void Boost();
  void Ramp();
  void JetpackGate();
  // Arms the creature with the gun of a gun gate's type (no gun manager: nothing to arm).
  void EnableGun(int index);
  void EvolveSystem();
  void DEvolveSystem();
  void InstantEvolve(int index);
  void EnableModel(int index);
  void DeathCall();
  void StopGoingForward() { canGoForward = false; }
  // The finish: the camera moves to the finale and the fight begins.
  void FinaleStart();
  // The wall walk's grab: the boss rides ahead of the creature into the walls.
  void BossGrab(engine::Collider& grip);
  bool grabbed() const { return grabbed_; }
  // A press of the duel: accepted at most once per tick of the tap clock.
  bool TryTap();
  // The attack of an accepted tap.
  void Attack();

 private:
  GameManager* Manager() const;
  PathFollower* Follower() const;
  void ActivateModel(int index);
  void PopUp(const std::string& text);
  void Fill(float v);
  static void Shake();
  bool grabbed_ = false;
};

}  // namespace Quakestride
