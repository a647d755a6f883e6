#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace Reefgulp {

// A shark that hunts the player once armed: 2.5 s after Attck() it turns towards the player at a
// steady rate and swims at 25 units per second while at least 5 units away; the first frame it
// finds itself within 10 units it strikes, once. The round it follows decides whether it runs
// and what a strike does (the evolution and the survival chasers).
class Chaser : public engine::Behaviour {
 public:
  static constexpr float kHuntSpeed = 25;
  static constexpr float kTurnDegreesPerSecond = 120;

  engine::Handle<engine::Transform> Player;  // what it hunts
  float MoveSpeed = 4, MaxDist = 10, MinDist = 5;
  float attackDelay = 2.5f;
  bool canAttack = false;

  // Arms the hunt; a second call while armed or waiting changes nothing.
  void Attck();
  void Update() override;

 protected:
  virtual bool RoundRunning() const = 0;
  // The strike: the chaser's own bite and the end of the hunted shark.
  virtual void Strike() = 0;

 private:
  engine::Routine Arm();
  bool arming_ = false;
};

}  // namespace Reefgulp
