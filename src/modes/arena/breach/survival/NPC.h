#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Tidebrawl {
class FastSwimAnim;
}

namespace Reefgulp {

// A victim of the Breach seas: a surfer, swimmer, idle bather, dog, police boat or fish. It goes
// straight on (an idle one turns on the spot, a police boat sideways), turns back at a wall,
// panics at twice its speed for 2.5 s when a shark comes close, and is eaten by the survival
// shark's mouth ("PlayerShark"); one carrying a ball loses the ball at the first bite and is an
// ordinary victim 1 s later. A fleeing swimmer reaching the beach flees and then stays, calling
// for help.
class NPC : public engine::Behaviour {
 public:
  enum class VictimType {
    Surfer = 0,
    Surfer_Brindle = 1,
    Swimmer_Male = 2,
    Swimmer_Female = 3,
    Swimmer_Fleeing = 4,
    Idle = 5,
    Brindle = 6,
    Police = 7,
    Fish = 8
  };
  static constexpr float kPanicSeconds = 2.5f;
  static constexpr float kFleeChance = 0.7f;

  VictimType type = VictimType::Swimmer_Male;
  float normalSpeed = 3, currentSpeed = 0, panicSpeed = 0;
  float rotateSpeed = 0.25f;
  int randomDirection = 1;
  bool flipped = false, isPanicked = false, flee = false, isDead = false;
  engine::Handle<engine::GameObject> PanicUI, ball;
  engine::Handle<engine::Animator> anim;
  // A swimmer's stroke, quickened while it panics (optional).
  engine::Handle<Tidebrawl::FastSwimAnim> fastSwimAnim;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Flip();
  void Flight();
  engine::Routine PanicTime();
  engine::Routine DropBall();
  void ShowPanic(bool show);
};

}  // namespace Reefgulp
